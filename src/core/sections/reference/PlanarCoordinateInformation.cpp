/*
 * Declares the planar coordinate information sheet: an encoding method, two resolution
 * representations and the distance units, with completeness judged over the two representations.
 */
#include "PlanarCoordinateInformation.h"

#include "EitherOrFillState.h"

namespace tarnwick {

TCoordinateSection::TCoordinateSection()
    : TMetaSection({.TagName = "Coordinate_Representation", .Obligation = Mandatory})
{
    Children.Add<TAbscissaResolutionItem>();
    Children.Add<TOrdinateResolutionItem>();
}

TDistanceBearingSection::TDistanceBearingSection()
    : TMetaSection({.TagName = "Distance_and_Bearing_Representation", .Obligation = Mandatory})
{
    Children.Add<TDistanceResolutionItem>();
    Children.Add<TBearingResolutionItem>();
    Children.Add<TBearingUnitsItem>();
    Children.Add<TBearingReferenceDirectionItem>();
    Children.Add<TBearingReferenceMeridianItem>();
}

TPlanarCoordinateDlg::TPlanarCoordinateDlg()
    : TMetaDlgSection({.TagName = "Planar_Coordinate_Information", .Obligation = Mandatory,
                       .StandardNumber = " 4.1.2.4 ", .FormClass = "TFrmPlanarCoordinate"})
{
    Children.Add<TPlanarCoordinateEncodingMethodItem>();
    Children.Add<TCoordinateSection>();
    Children.Add<TDistanceBearingSection>();
    Children.Add<TPlanarDistanceUnitsItem>();
}

bool TPlanarCoordinateDlg::UpdateFillState()
{
    // The children sit at 0 encoding method, 1 coordinate representation, 2 distance and bearing,
    // 3 units. The group starting at 1 with count 2 spans exactly the two representations, so
    // reordering the constructor's Add calls would move it onto other children.
    return updateEitherOrFillState(*this, {.first = 1, .count = 2});
}

} // namespace tarnwick
