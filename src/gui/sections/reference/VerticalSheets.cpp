/*
 * Builds the geodetic model, altitude and depth system sheets, each constructor adding one page
 * per item with a control bound by its name. Datum and unit choices are FixedChoice radio groups
 * whose "Other" button unlocks a free text edit. Resolutions are a one-column grid driven by New,
 * Remove and Clear All buttons. Encoding methods are drop-down lists filled from closed list
 * entries converted from meta text. Text in the free helpers goes through one translation context,
 * and the depth datum names are marked under that same context and translated only when the depth
 * sheet is built.
 */
#include "VerticalSheets.h"

#include "FixedChoice.h"
#include "common/TextConversion.h"
#include "controls/ControlGrid.h"
#include "sheets/DropDownList.h"
#include "sheets/GridEditor.h"
#include "values/ClosedListEntries.h"

#include <QCoreApplication>

namespace tarnwick {

namespace {

// This must equal the context given to QT_TRANSLATE_NOOP in depthDatums, or the marked names would
// not be found when translated.
const char *const context = "tarnwick::VerticalSheets";

// Serves the free helpers and the datum table, which have no tr of their own.
QString verticalSheetText(const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The resolutions of an altitude or depth system, one per grid row.
QWidget *resolutionGrid(TFrmPropertiesPages &sheet, const QString &name)
{
    // A single masked column with a pick button. The hint asks for positive real numbers, one
    // resolution per row.
    auto *grid = designGrid(sheet, name,
                            {{.Title = verticalSheetText("Resoution > 0.0"), .Width = 205, .colType = ctMasked,
                              .ButtonStyle = cbsPick}},
                            verticalSheetText("Enter Real Number > 0.0"));
    // The button names are the same on the altitude and depth sheets; each sheet has only one
    // resolution grid.
    const GridButtons buttons{
        .newRow = {QStringLiteral("BtnNewRes"), verticalSheetText("&New"), verticalSheetText("New Value")},
        .removeRow = {QStringLiteral("BtnRemoveRes"), verticalSheetText("&Remove"), verticalSheetText("Delete Value")},
        .clearRows = {QStringLiteral("BtnClearRes"), verticalSheetText("&Clear All"), verticalSheetText("Delete All Values")}};
    // The grid editor wraps the grid with its three buttons and is what the page shows.
    return new GridEditor(*grid, buttons);
}

// Metres or feet, metres where nothing was stored.
FixedChoice *distanceUnits(TFrmPropertiesPages &sheet, const QString &editName, const QString &otherName)
{
    // The name of the "Other" button is passed in so it differs from the datum choice's on the
    // same sheet: RBtnOther2 beside RBtnOther on the altitude sheet, and RBtnOther3 beside RBtnO
    // on the depth sheet. startChoice 0 selects Meters.
    return new FixedChoice(sheet, {.editName = editName,
                                   .editHint = verticalSheetText("Enter Text"),
                                   .fixed = {{QStringLiteral("RBtnMeters"), verticalSheetText("Meters")},
                                             {QStringLiteral("RBtnFeet"), verticalSheetText("Feet")}},
                                   .otherName = otherName,
                                   .startChoice = 0});
}

QWidget *encodingMethod(TFrmPropertiesPages &sheet, const QString &name, std::span<const char *const> entries)
{
    // The entries are meta texts converted for display, and the list starts with none chosen.
    return designDropDownList(sheet, name, fromMetaTexts(entries), verticalSheetText("Pick Value from the List"));
}

// Only marked here, so the strings are collected for translation. They are translated in the depth
// sheet's constructor, in the order listed, with the same context.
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
    // The two ellipsoid numbers are plain edits, typed whatever ellipsoid is chosen.
    addPage(tr("Semi - Major Axis"), designEdit(QStringLiteral("EdtSemiMajorAxis"), tr("Enter Real Number > 0.0")));
    addPage(tr("Denominator of Flattening Ratio"),
            designEdit(QStringLiteral("EdtFlatteningRatio"), tr("Enter Real Number > 0.0")));
    showAllPageTitles();
}

TFrmAltitude::TFrmAltitude(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Altitude System Definition"));
    // No startChoice is given, so no datum is preselected, unlike the distance units.
    addPage(tr("Datum Name"),
            new FixedChoice(*this,
                            {.editName = QStringLiteral("EdtAltDatumName"),
                             .editHint = tr("Enter Text"),
                             .fixed = {{QStringLiteral("RBtn1929"), tr("National Geodetic Vertical Datum of 1929")},
                                       {QStringLiteral("RBtn1988"), tr("North American Vertical Datum of 1988")}},
                             .otherName = QStringLiteral("RBtnOther")}));
    // The grid's name binds it to the altitude resolutions.
    addPage(tr("Altitude Resolution"), resolutionGrid(*this, QStringLiteral("CtrlGridAltitudes")));
    addPage(tr("Distance Units"),
            distanceUnits(*this, QStringLiteral("EdtAltDistanceUnits"), QStringLiteral("RBtnOther2")));
    // The entries come from the altitude table of closed list entries.
    addPage(tr("Encoding Method"),
            encodingMethod(*this, QStringLiteral("CmbAltEncodingMethod"), altitudeEncodingMethodEntries));
}

TFrmSRDepthDefinition::TFrmSRDepthDefinition(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Depth System Definition"));
    // A stored datum that the list offers is picked in it; any other is
    // kept as "Other" text.
    QStringList datums;
    // Each marked name is translated now, in the language current when the sheet is built.
    for (const char *datum : depthDatums)
        datums << verticalSheetText(datum);
    // The list button, its combo box and the "Other" text edit all share this one page.
    addPage(tr("Datum Name"),
            new FixedChoice(*this, {.editName = QStringLiteral("EdtDepthDatumName"),
                                    .editHint = tr("Enter Text"),
                                    .listed = FixedChoiceList{.button = {QStringLiteral("RBtnSelect"), tr("Selections")},
                                                              .listName = QStringLiteral("CmbDepthDatumName"),
                                                              .listHint = tr("Pick Value from the List"),
                                                              .entries = datums},
                                    .otherName = QStringLiteral("RBtnO"),
                                    .startChoice = 0}));
    // Built as on the altitude sheet, but bound to the depth resolutions by its own name.
    addPage(tr("Depth Resolution"), resolutionGrid(*this, QStringLiteral("CtrlGridDepths")));
    addPage(tr("Distance Units"),
            distanceUnits(*this, QStringLiteral("EdtDepthDistanceUnits"), QStringLiteral("RBtnOther3")));
    addPage(tr("Encoding Method"),
            encodingMethod(*this, QStringLiteral("CmbDepthEncodingMethod"), depthEncodingMethodEntries));
}

} // namespace tarnwick
