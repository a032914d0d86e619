/*
 * Builds the geographic coordinate sheet: a single page whose rows bind the latitude and longitude
 * resolution edits and a coordinate units drop-down.
 */
#include "FrmGeographic.h"

#include "common/TextConversion.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "values/ClosedListEntries.h"

namespace tarnwick {

TFrmGeographic::TFrmGeographic(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Geographic "));
    auto *page = addPage();
    auto *fields = new FieldRows(page);
    fields->addField(tr("Latitude Resolution"),
                     designEdit(QStringLiteral("EdtLatitudeResolution"), tr("Enter a Real Number > 0.0")));
    fields->addField(tr("Longitude Resolution"),
                     designEdit(QStringLiteral("EdtLongitudeResolution"), tr("Enter a Real Number > 0.0")));
    fields->addField(tr("Coordinate Units"),
                     designDropDownList(*this, QStringLiteral("CmbCoordinateUnits"), angleUnits(),
                                        tr("Pick Value From The List")));
    // Row 3 is the first row below the three fields; stretching it keeps the fields at the top.
    fields->setRowStretch(3, 1);
}

QStringList TFrmGeographic::angleUnits()
{
    // The same list serves the planar sheet's bearing units.
    return fromMetaTexts(angleUnitEntries);
}

} // namespace tarnwick
