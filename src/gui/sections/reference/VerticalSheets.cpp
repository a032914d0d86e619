#include "VerticalSheets.h"

#include "FixedChoice.h"
#include "controls/ControlGrid.h"
#include "sheets/DropDownList.h"
#include "sheets/GridEditor.h"
#include "sheets/Hint.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnwick {

namespace {

const char *const context = "tarnwick::VerticalSheets";

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The resolutions of an altitude or depth system, one per grid row.
QWidget *resolutionGrid(TFrmPropertiesPages &sheet, const QString &name)
{
    auto *grid = designGrid(sheet, name,
                            {{.Title = translated("Resoution > 0.0"), .Width = 205, .colType = ctMasked,
                              .ButtonStyle = cbsPick}},
                            translated("Enter Real Number > 0.0"));
    const GridButtons buttons{
        .newRow = {QStringLiteral("BtnNewRes"), translated("&New"), translated("New Value")},
        .removeRow = {QStringLiteral("BtnRemoveRes"), translated("&Remove"), translated("Delete Value")},
        .clearRows = {QStringLiteral("BtnClearRes"), translated("&Clear All"), translated("Delete All Values")}};
    return new GridEditor(*grid, buttons);
}

// Metres or feet, metres where nothing was stored.
FixedChoice *distanceUnits(TFrmPropertiesPages &sheet, const QString &editName, const QString &otherName)
{
    return new FixedChoice(sheet, {.editName = editName,
                                   .editHint = translated("Enter Text"),
                                   .fixed = {{QStringLiteral("RBtnMeters"), translated("Meters")},
                                             {QStringLiteral("RBtnFeet"), translated("Feet")}},
                                   .otherName = otherName,
                                   .startChoice = 0});
}

QWidget *encodingMethod(TFrmPropertiesPages &sheet, const QString &name, const QString &explicitEntry)
{
    return designDropDownList(sheet, name, {explicitEntry, translated("Implicit coordinate"), translated("Attribute values")},
                              translated("Pick Value from the List"));
}

const char *const depthDatums[]{
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Local surface"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Chart datum; datum for sounding reduction"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Lowest astronomical tide"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Highest astronomical tide"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean high water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean sea level"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Land survey datum"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean low water springs"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean high water springs"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean low water neap"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean high water neap"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean lower low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean lower low water springs"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean higher high water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean higher low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean lower high water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Spring tide"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Tropic lower low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Neap tide"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "High water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Higher high water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Low water datum"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Lowest low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Lower low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Lowest normal low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Mean tide level"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Indian spring low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "High-water full and charge"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Low-water full and charge"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Columbia River datum"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Gulf Coast low water datum"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Equatorial springs low water"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "Approximate lowest astronomical tide"),
    QT_TRANSLATE_NOOP("tarnwick::VerticalSheets", "No correction"),
};

} // namespace

TFrmGeodeticModel::TFrmGeodeticModel(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Geodetic Model"));
    // No datum or ellipsoid is assumed: a record would state it unseen.
    addPage(tr("Horizontal Datum Name"),
            new FixedChoice(*this, {.editName = QStringLiteral("EdtHorizontalDatumName"),
                                    .editHint = tr("Enter Text"),
                                    .fixed = {{QStringLiteral("RBtn1927"), tr("North American Datum of 1927")},
                                              {QStringLiteral("RBtn1983"), tr("North American Datum of 1983")}},
                                    .otherName = QStringLiteral("RBtnOther2")}));
    addPage(tr("Ellipsoid Name"),
            new FixedChoice(*this, {.editName = QStringLiteral("EdtEllipsoidName"),
                                    .editHint = tr("Enter Text"),
                                    .fixed = {{QStringLiteral("RBtnClarke"), tr("Clarke 1866")},
                                              {QStringLiteral("RBtn80"), tr("Geodetic Reference System 80")}},
                                    .otherName = QStringLiteral("RBtnOther3")}));
    addPage(tr("Semi - Major Axis"), designEdit(QStringLiteral("EdtSemiMajorAxis"), tr("Enter Real Number > 0.0")));
    addPage(tr("Denominator of Flattening Ratio"),
            designEdit(QStringLiteral("EdtFlatteningRatio"), tr("Enter Real Number > 0.0")));
    showAllPageTitles();
}

TFrmAltitude::TFrmAltitude(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Altitude System Definition"));
    addPage(tr("Datum Name"),
            new FixedChoice(*this,
                            {.editName = QStringLiteral("EdtAltDatumName"),
                             .editHint = tr("Enter Text"),
                             .fixed = {{QStringLiteral("RBtn1929"), tr("National Geodetic Vertical Datum of 1929")},
                                       {QStringLiteral("RBtn1988"), tr("North American Vertical Datum of 1988")}},
                             .otherName = QStringLiteral("RBtnOther")}));
    addPage(tr("Altitude Resolution"), resolutionGrid(*this, QStringLiteral("CtrlGridAltitudes")));
    addPage(tr("Distance Units"),
            distanceUnits(*this, QStringLiteral("EdtAltDistanceUnits"), QStringLiteral("RBtnOther2")));
    addPage(tr("Encoding Method"),
            encodingMethod(*this, QStringLiteral("CmbAltEncodingMethod"),
                           tr("Explicit elevation coordinate included with horizontal coordinates")));
}

TFrmSRDepthDefinition::TFrmSRDepthDefinition(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Depth System Definition"));
    addPage(tr("Datum Name"), createDatumPage());
    addPage(tr("Depth Resolution"), resolutionGrid(*this, QStringLiteral("CtrlGridDepths")));
    addPage(tr("Distance Units"),
            distanceUnits(*this, QStringLiteral("EdtDepthDistanceUnits"), QStringLiteral("RBtnOther3")));
    addPage(tr("Encoding Method"),
            encodingMethod(*this, QStringLiteral("CmbDepthEncodingMethod"),
                           tr("Explicit depth coordinate included with horizontal coordinates")));
}

QWidget *TFrmSRDepthDefinition::createDatumPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    m_selections = new QRadioButton(tr("Selections"));
    m_selections->setObjectName(QStringLiteral("RBtnSelect"));
    // The list only offers the datums; the hidden edit holds the chosen one.
    m_datums = new QComboBox;
    m_datums->setObjectName(QStringLiteral("CmbDepthDatumName"));
    for (const char *datum : depthDatums)
        m_datums->addItem(translated(datum));
    m_datums->setCurrentIndex(-1);
    setHint(*m_datums, tr("Pick Value from the List"));
    m_other = new QRadioButton(tr("Other"));
    m_other->setObjectName(QStringLiteral("RBtnO"));
    m_otherDatum = new QLineEdit;
    m_otherDatum->setObjectName(QStringLiteral("EdtO"));
    setHint(*m_otherDatum, tr("Enter Text"));
    m_datumName = designEdit(QStringLiteral("EdtDepthDatumName"));
    m_datumName->hide();
    layout->addWidget(m_selections, 0, 0);
    layout->addWidget(m_datums, 0, 1);
    layout->addWidget(m_other, 1, 0);
    layout->addWidget(m_otherDatum, 1, 1);
    layout->addWidget(m_datumName, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);

    m_selections->setChecked(true);
    m_otherDatum->setEnabled(false);
    connect(m_selections, &QRadioButton::clicked, this, &TFrmSRDepthDefinition::chooseSelections);
    connect(m_other, &QRadioButton::clicked, this, &TFrmSRDepthDefinition::chooseOther);
    connect(m_datums, &QComboBox::activated, this, [this] { m_datumName->setText(m_datums->currentText()); });
    connect(m_otherDatum, &QLineEdit::textEdited, m_datumName, &QLineEdit::setText);
    return page;
}

void TFrmSRDepthDefinition::chooseSelections()
{
    m_otherDatum->clear();
    m_otherDatum->setEnabled(false);
    m_datumName->clear();
    m_datums->setEnabled(true);
}

void TFrmSRDepthDefinition::chooseOther()
{
    // A datum picked from the list is not carried over as typed text.
    m_otherDatum->setText(m_datums->currentIndex() < 0 ? m_datumName->text() : QString());
    m_datumName->setText(m_otherDatum->text());
    m_otherDatum->setEnabled(true);
    m_datums->setCurrentIndex(-1);
    m_datums->setEnabled(false);
}

void TFrmSRDepthDefinition::afterLoadingControls()
{
    const auto datum = m_datumName->text();
    if (datum.isEmpty())
        return;
    const int listed = m_datums->findText(datum, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0) {
        m_datums->setCurrentIndex(listed);
        return;
    }
    m_other->setChecked(true);
    chooseOther();
}

} // namespace tarnwick
