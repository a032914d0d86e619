/*
 * Builds the "Fill from Data Set" dialog. For each section of the data set description, it shows a
 * check box with the part's caption, a warning when the project's part already holds values, and
 * the section's text read-only. Each text is enabled only while its box is checked. m_checkBoxes
 * maps each part to its box. After the dialog closes, chosenParts reads the checked parts from
 * that map, and partCheckBox finds one part's box.
 */
#include "FillFromDataSetDialog.h"

#include "common/TextConversion.h"
#include "describe/FillFromDataSet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {
// The number of text lines each section's text box shows before it scrolls.
constexpr int textLinesShown = 6;
}

FillFromDataSetDialog::FillFromDataSetDialog(Project &project, const DataSetDescription &description,
                                             const QString &dataSetName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFillFromDataSet"));
    setWindowTitle(QStringLiteral("Fill from Data Set"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Read from %1. Check the parts to fill:").arg(dataSetName), this));
    for (const auto &section : description.Sections) {
        // This is read once, when the dialog is built; later changes to the project do not update
        // the boxes.
        const bool holdsValues = partHoldsValues(project, section.Part);
        auto *checkBox = new QCheckBox(fromMetaText(partCaption(section.Part)), this);
        checkBox->setObjectName(QStringLiteral("ChkPart%1").arg(static_cast<int>(section.Part)));
        // Parts that already hold values start unchecked, so filling does not overwrite them
        // unless the user checks the box.
        checkBox->setChecked(!holdsValues);
        layout->addWidget(checkBox);
        if (holdsValues) {
            auto *note = new QLabel(QStringLiteral("Holds values; checked, they are replaced by what the data set states."),
                                    this);
            note->setIndent(20);
            layout->addWidget(note);
        }
        // Converts CRLF line ends to LF, so the text is shown with plain line breaks.
        auto *text = new QPlainTextEdit(fromMetaText(section.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                        this);
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // A tab stop is two spaces wide in the fixed-width font.
        text->setTabStopDistance(2 * text->fontMetrics().horizontalAdvance(u' '));
        // For example, with a line spacing of 16 and a frame width of 1, the height is 16 * 6 + 2
        // + 8 = 106.
        text->setFixedHeight(text->fontMetrics().lineSpacing() * textLinesShown + 2 * text->frameWidth() + 8);
        connect(checkBox, &QCheckBox::toggled, text, &QWidget::setEnabled);
        // toggled fires only on later changes, so the initial checked state is copied to the text
        // here.
        text->setEnabled(checkBox->isChecked());
        layout->addWidget(text);
        // Keyed by part: if two sections name the same part, the later box replaces the earlier
        // one in the map, though both stay on screen.
        m_checkBoxes[section.Part] = checkBox;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The standard OK button is relabelled "&Fill", with Alt+F as its shortcut; its role, and so
    // accept, stay the same.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Fill"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The width is fixed at 640 while the height follows the contents.
    resize(640, sizeHint().height());
}

std::set<DescribedPart> FillFromDataSetDialog::chosenParts() const
{
    // A std::set returns the chosen parts in DescribedPart order, not in the order of the
    // sections.
    std::set<DescribedPart> chosen;
    for (const auto &[part, checkBox] : m_checkBoxes) {
        if (checkBox->isChecked())
            chosen.insert(part);
    }
    return chosen;
}

QCheckBox *FillFromDataSetDialog::partCheckBox(DescribedPart part) const
{
    const auto found = m_checkBoxes.find(part);
    // Returns null for a part that has no section in the description.
    return found == m_checkBoxes.end() ? nullptr : found->second;
}

} // namespace tarnwick
