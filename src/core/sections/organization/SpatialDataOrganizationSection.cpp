/*
 * Builds the spatial data organization section from the indirect reference item and the direct
 * method section, and combines their fill states.
 */
#include "SpatialDataOrganizationSection.h"

#include "DirectSpatialReference.h"

namespace tarnwick {

TSpacialDataOrganizationDlgSection::TSpacialDataOrganizationDlgSection()
    : TopLevelSection({.TagName = "Spatial_Data_Organization_Information", .Obligation = MandatoryIfApplicable,
                       .FormClass = "TFrmSDO"})
{
    Children.Add<TIndirectSpacialReferenceItem>();
    Children.Add<TDirectSpacialReferenceMethodSection>();
}

bool TSpacialDataOrganizationDlgSection::UpdateFillState()
{
    bool anyComplete = false;
    bool anyPartial = false;
    for (const auto &reference : Children) {
        reference->UpdateFillState();
        anyComplete = anyComplete || reference->FillState == fsComplete;
        anyPartial = anyPartial || reference->FillState == fsPartial;
    }
    // Partial outranks complete: a filled indirect reference together with a half-filled direct
    // method gives partial. Every child is recomputed before the state is set.
    FillState = anyPartial ? fsPartial : anyComplete ? fsComplete : fsEmpty;
    return FillState == fsComplete;
}

} // namespace tarnwick
