#pragma once

#include "TaggedItems.h"
#include "model/MetaSection.h"

namespace tarnwick {

using TPlanarCoordinateEncodingMethodItem =
    TTaggedItem<"Planar_Coordinate_Encoding_Method", "CmbPlanarCoordinateEncodingMethod">;
using TAbscissaResolutionItem = TTaggedItem<"Abscissa_Resolution", "EdtAbscissaResolution">;
using TOrdinateResolutionItem = TTaggedItem<"Ordinate_Resolution", "EdtOrdinateResolution">;
using TDistanceResolutionItem = TTaggedItem<"Distance_Resolution", "EdtDistanceResolution">;
using TBearingResolutionItem = TTaggedItem<"Bearing_Resolution", "EdtBearingResolution">;
using TBearingUnitsItem = TTaggedItem<"Bearing_Units", "CmbBearingUnits">;
using TBearingReferenceDirectionItem = TTaggedItem<"Bearing_Reference_Direction", "CmbReferenceDirection">;
using TBearingReferenceMeridianItem = TTaggedItem<"Bearing_Reference_Meridian", "CmbReferenceMeridian">;
using TPlanarDistanceUnitsItem = TTaggedItem<"Planar_Distance_Units", "EdtPlanarDistanceUnits">;

class TCoordinateSection : public TMetaSection {
public:
    TCoordinateSection();
};

class TDistanceBearingSection : public TMetaSection {
public:
    TDistanceBearingSection();
};

// How planar coordinates are encoded, at which resolution and in which units.
class TPlanarCoordinateDlg : public TMetaDlgSection {
public:
    TPlanarCoordinateDlg();

    // Either representation suffices; both stay active, and both are
    // written when both are complete.
    bool UpdateFillState() override;
};

} // namespace tarnwick
