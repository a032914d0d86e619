/*
 * Lists the property sheet classes of the spatial reference sections, each paired with its class
 * name as a string. The table is returned as the classes of a SectionSheets value.
 */
#include "SpatialReferenceSheets.h"

#include "FrmGeographic.h"
#include "FrmGridCoordinateSystem.h"
#include "FrmLocalHorizontal.h"
#include "FrmMapPrj.h"
#include "FrmPlanarCoordinate.h"
#include "VerticalSheets.h"

#include <array>

namespace tarnwick {

SectionSheets spatialReferenceSheets()
{
    // Built once, on the first call, and the same table is used on every later call.
    static const std::array classes{
        sheetClass<TFrmGeographic>("TFrmGeographic"),
        sheetClass<TFrmPlanarCoordinate>("TFrmPlanarCoordinate"),
        sheetClass<TFrmLocalHorizontal>("TFrmLocalHorizontal"),
        sheetClass<TFrmLocalPlanar>("TFrmLocalPlanar"),
        sheetClass<TFrmMapPrj>("TFrmMapPrj"),
        sheetClass<TFrmGridCoordinateSystem>("TFrmGridCoordinateSystem"),
        sheetClass<TFrmGeodeticModel>("TFrmGeodeticModel"),
        sheetClass<TFrmAltitude>("TFrmAltitude"),
        sheetClass<TFrmSRDepthDefinition>("TFrmSRDepthDefinition"),
    };
    return {.classes = classes};
}

} // namespace tarnwick
