/*
 * Provides a modeless find dialog with a text field and two check boxes for match case and whole
 * word. Find Next is enabled only while the text is not empty, and a click emits findRequested
 * carrying the current request. Owners open it through openWith, which may pre-fill the field from
 * the view's selection. Later repeats of the search read request() and hasFindText() directly,
 * without going through the dialog's button.
 */
#include "FindDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_matchCase(new QCheckBox(tr("Match &case"), this))
    , m_wholeWord(new QCheckBox(tr("Match &whole word only"), this))
{
    setWindowTitle(tr("Find"));
    setObjectName(QStringLiteral("FindDialog"));
    m_text->setObjectName(QStringLiteral("EdtFindText"));
    m_matchCase->setObjectName(QStringLiteral("ChkMatchCase"));
    m_wholeWord->setObjectName(QStringLiteral("ChkWholeWord"));

    auto *form = new QFormLayout;
    form->addRow(tr("Fi&nd what:"), m_text);
    auto *buttons = new QDialogButtonBox(this);
    m_findNext = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    m_findNext->setObjectName(QStringLiteral("BtnFindNext"));
    // Being the default button, Find Next is also triggered by Enter in the text field.
    m_findNext->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_matchCase);
    layout->addWidget(m_wholeWord);
    layout->addWidget(buttons);

    connect(m_findNext, &QPushButton::clicked, this, &FindDialog::findNextClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Keeps Find Next enabled exactly while there is text. The connection is made before any
    // setText, so every later change of the text updates the button.
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) { m_findNext->setEnabled(!text.isEmpty()); });
    // textChanged does not fire for the initial empty text, so the button must be disabled
    // explicitly here.
    m_findNext->setEnabled(false);
}

FindRequest FindDialog::request() const
{
    return {m_text->text(), m_matchCase->isChecked(), m_wholeWord->isChecked()};
}

bool FindDialog::hasFindText() const
{
    return !m_text->text().isEmpty();
}

void FindDialog::setFindText(const QString &text)
{
    m_text->setText(text);
    // Selecting the whole text lets the user type over a pre-filled search at once.
    m_text->selectAll();
}

void FindDialog::openWith(const QString &selectedText)
{
    // A selection over several lines could never be found again as one text.
    const bool oneLine = !selectedText.contains(QChar::ParagraphSeparator)
        && !selectedText.contains(QChar::LineSeparator);
    // An empty or multi-line selection leaves the field as it was, so it still holds the previous
    // search.
    if (!selectedText.isEmpty() && oneLine)
        setFindText(selectedText);
    show();
    raise();
    activateWindow();
}

void FindDialog::findNextClicked()
{
    // findNextClicked is public and can be called directly, so it checks for text itself rather
    // than relying on the disabled button.
    if (hasFindText())
        emit findRequested(request());
}

} // namespace tarnwick
