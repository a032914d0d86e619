/*
 * Builds the sheet that holds the metadata standard's name and version. The name edit and the two
 * radio buttons follow each other both ways. Choosing FGDC locks the edit and writes the
 * standard's name into it. Choosing Other unlocks the edit, emptying it if it held that name.
 * Every change of the edit's text, a loaded one included, checks FGDC when the text equals the
 * name and Other otherwise.
 */
#include "FrmMRstd.h"

#include "sheets/FieldRows.h"
#include "sheets/WhenChosen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {
// The standard's own name, stored unless the user names another.
const QString fgdcStandard = QStringLiteral("FGDC Content Standards for Digital Geospatial Metadata");
} // namespace

TFrmMRstd::TFrmMRstd(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Standard Information"));
    auto *name = new QGroupBox(tr("Standard Name"));
    m_fgdc = new QRadioButton(tr("FGDC Content Standards for Geospatial Metadata"));
    m_fgdc->setObjectName(QStringLiteral("RBtnFGDC"));
    m_other = new QRadioButton(tr("Other"));
    m_other->setObjectName(QStringLiteral("RBtnOther"));
    m_standard = designEdit(QStringLiteral("EdtStandard"));
    // The standard's name is read in full.
    m_standard->setMinimumWidth(m_standard->fontMetrics().horizontalAdvance(fgdcStandard)
                                + 4 * m_standard->fontMetrics().averageCharWidth());
    // Starts locked and showing the name, matching FGDC checked at 443, before any handler is
    // connected.
    m_standard->setEnabled(false);
    showFgdcName();
    auto *nameLayout = new QVBoxLayout(name);
    nameLayout->addWidget(m_fgdc);
    nameLayout->addWidget(m_other);
    nameLayout->addWidget(m_standard);

    auto *version = new FieldRows;
    version->addField(tr("Version"), designEdit(QStringLiteral("EdtVersion")), FieldRows::Mark::Shown);

    auto *layout = new QVBoxLayout(addPage());
    layout->addWidget(name);
    layout->addLayout(version);
    layout->addStretch(1);

    // whenChosen is not connected yet, so fgdcChosen does not run here; the edit already matches.
    m_fgdc->setChecked(true);
    whenChosen(*m_fgdc, this, [this] { fgdcChosen(); });
    whenChosen(*m_other, this, [this] { otherChosen(); });
    connect(m_standard, &QLineEdit::textChanged, this, &TFrmMRstd::standardChanged);
}

void TFrmMRstd::showFgdcName()
{
    m_standard->setText(fgdcStandard);
    // The cursor goes to the start, so the beginning of the long name is what shows.
    m_standard->setCursorPosition(0);
}

void TFrmMRstd::fgdcChosen()
{
    m_standard->setEnabled(false);
    showFgdcName();
}

void TFrmMRstd::otherChosen()
{
    m_standard->setEnabled(true);
    // Only the standard's own name is emptied; any other loaded name stays for editing. The
    // resulting empty text keeps Other checked through standardChanged.
    if (m_standard->text() == fgdcStandard)
        m_standard->clear();
}

// Example: typing the exact FGDC name under Other checks FGDC, whose handler then locks the edit
// again.
void TFrmMRstd::standardChanged()
{
    (m_standard->text() == fgdcStandard ? m_fgdc : m_other)->setChecked(true);
}

} // namespace tarnwick
