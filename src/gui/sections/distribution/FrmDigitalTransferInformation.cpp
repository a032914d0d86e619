/*
 * Builds the digital transfer information sheet on six pages: format name, version, specification,
 * information content, decompression technique and transfer size. Two pages carry radio buttons
 * that drive other controls. On the version page they enable either the number edit or the date
 * edit. On the decompression page they either write the standard's no-compression words into the
 * technique edit or free it for typing. afterLoadingControls sets both pairs of buttons from the
 * loaded values. afterSavingControls marks the chosen version element active and the other one
 * inactive.
 */
#include "FrmDigitalTransferInformation.h"

#include "sheets/DateEdit.h"
#include "sheets/DropDownList.h"
#include "sheets/Hint.h"
#include "sheets/InputNames.h"
#include "sheets/ObjectRadioButton.h"
#include "sheets/WhenChosen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// The standard's own words for a transfer that needs no decompression.
const QString noCompression = QStringLiteral("No compression applied");

// These become the drop-down's items in this order; the list is built anew at each call.
QStringList formatNames()
{
    return {"ARCE", "ARCG", "ASCII", "BIL",   "BIP",   "BSQ",  "CDF",    "CFF",  "COORD", "DEM",  "DFAD",  "DGN",
            "DIGEST", "DLG", "DTED", "DWG",  "DX90",  "DXF",  "ERDAS",  "GRASS", "HDF",  "IGDS", "IGES", "MOSS",
            "netCDF", "NITF", "RPF", "RVC",  "RVF",   "SDTS", "SIF",    "SLF",  "TIFF",  "TGRLN", "VPF"};
}

QRadioButton *radioButton(const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TFrmDigitalTransferInformation::TFrmDigitalTransferInformation(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Digital Transfer Information"));
    addPage(tr("Format Name"), designDropDownList(*this, QStringLiteral("CmbFormatName"), formatNames(),
                                                  tr("Pick Value from the List")));
    addPage(tr("Format Version"), createVersionPage())->setObjectName(QStringLiteral("TabFormatVersion"));
    addPage(tr("Format Specification"), designEdit(QStringLiteral("EdtFormatSpecification")))
        ->setObjectName(QStringLiteral("TabFormatSpecification"));
    addPage(tr("Format Information Content"), designMemo(QStringLiteral("MemFormatInformationContent")))
        ->setObjectName(QStringLiteral("TabFormatInformationContent"));
    addPage(tr("File Decompression Technique"), createDecompressionPage())
        ->setObjectName(QStringLiteral("TabFileDecompressionTechnique"));
    // The same hint goes to the edit and, through setHint, to the page holding it.
    auto *size = addPage(tr("Transfer Size"), designEdit(QStringLiteral("EdtTransferSize"), tr("Enter Real Number > 0.0")));
    size->setObjectName(QStringLiteral("TabTransferSize"));
    setHint(*size, tr("Enter Real Number > 0.0"));
    showAllPageTitles();
}

QWidget *TFrmDigitalTransferInformation::createVersionPage()
{
    m_versionNumber = radioButton("BtnVersionNumber", tr("Version Number"));
    m_versionDate = radioButton("BtnVersionDate", tr("Version Date"));
    m_number = designEdit(QStringLiteral("EdtFormatVersionNumber"));
    nameAfter(*m_number, *m_versionNumber);
    auto *dateGroup = new QGroupBox(tr("Version Date"));
    auto *date = new DateEdit(*this, QStringLiteral("EdtFormatVersionDate"), tr("Enter Date from Right Button"));
    (new QVBoxLayout(dateGroup))->addWidget(date);
    m_date = date;

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_versionNumber);
    layout->addWidget(m_number);
    layout->addWidget(m_versionDate);
    layout->addWidget(dateGroup);
    // Until something is stored, a format is known by its version number.
    m_versionNumber->setChecked(true);
    // The date edit starts disabled to match the number button checked above, because
    // versionChosen is not run here.
    m_date->setEnabled(false);
    // Both buttons call the same handler, which reads which button is checked, so it makes no
    // difference which one fires.
    whenChosen(*m_versionNumber, this, [this] { versionChosen(); });
    whenChosen(*m_versionDate, this, [this] { versionChosen(); });
    return page;
}

QWidget *TFrmDigitalTransferInformation::createDecompressionPage()
{
    m_noCompression = radioButton("RBtnNone", tr("None"));
    m_otherCompression = new TObjectRadioButton(tr("Other"));
    m_otherCompression->setObjectName(QStringLiteral("RBtnOther"));
    m_technique = designEdit(QStringLiteral("EdtFileDecompressionTechnique"));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_noCompression);
    layout->addWidget(m_otherCompression);
    layout->addWidget(m_technique);
    // Neither button is checked here, so until loading the technique edit is enabled and empty.
    whenChosen(*m_noCompression, this, [this] { decompressionChosen(); });
    whenChosen(*m_otherCompression, this, [this] { decompressionChosen(); });
    return page;
}

// Example: with Version Date checked, the number edit is disabled and the date edit is enabled.
void TFrmDigitalTransferInformation::versionChosen()
{
    // Only the controls follow the click; the elements follow on OK or Apply.
    const bool byNumber = m_versionNumber->isChecked();
    m_number->setEnabled(byNumber);
    m_date->setEnabled(!byNumber);
}

// Example: choosing None writes "No compression applied" and disables the edit. Choosing Other
// clears the edit, even of a typed technique, and gives it focus only if it is visible.
void TFrmDigitalTransferInformation::decompressionChosen()
{
    if (m_noCompression->isChecked()) {
        m_technique->setText(noCompression);
        m_technique->setEnabled(false);
        return;
    }
    m_technique->clear();
    m_technique->setEnabled(true);
    if (m_technique->isVisible())
        m_technique->setFocus();
}

// The number button is chosen when there is no dialog object, when there is no
// EdtFormatVersionNumber element, or when that element is active; otherwise the date button is
// chosen.
void TFrmDigitalTransferInformation::afterLoadingControls()
{
    const auto *number = DlgObject() ? DlgObject()->FindByName("EdtFormatVersionNumber") : nullptr;
    (!number || number->Active ? m_versionNumber : m_versionDate)->setChecked(true);

    const QString technique = m_technique->text();
    // Empty text or exactly "No compression applied" checks None. Any other text checks Other; the
    // comparison here is case-sensitive.
    if (technique.isEmpty() || technique == noCompression) {
        m_noCompression->setChecked(true);
        return;
    }
    // The button's rule empties the edit for a new technique: the stored one
    // comes back after it.
    m_otherCompression->setChecked(true);
    m_technique->setText(technique);
    // The cursor goes to the start, so a long technique shows its beginning.
    m_technique->setCursorPosition(0);
}

// Without a dialog object this does nothing, and each element is set only if it is found. Example:
// with the number button checked, EdtFormatVersionNumber becomes active and EdtFormatVersionDate
// inactive.
void TFrmDigitalTransferInformation::afterSavingControls()
{
    if (!DlgObject())
        return;
    const bool byNumber = m_versionNumber->isChecked();
    if (auto *number = DlgObject()->FindByName("EdtFormatVersionNumber"))
        number->Active = byNumber;
    if (auto *date = DlgObject()->FindByName("EdtFormatVersionDate"))
        date->Active = !byNumber;
}

} // namespace tarnwick
