/*
 * Holds the spatial reference section, which turns partial whenever an active coordinate system
 * child is partial and writes itself only when active and complete.
 */
#include "SRSection.h"

#include <algorithm>

namespace tarnwick {

TSRSection::TSRSection()
    : TMetaSection({.TagName = "Spatial_Reference_Information", .Obligation = MandatoryIfApplicable})
{
}

bool TSRSection::UpdateFillState()
{
    // The base state comes first; the check below can only lower complete to partial, never raise
    // it.
    TMetaSection::UpdateFillState();
    const bool systemInPart = std::any_of(Children.begin(), Children.end(), [](const auto &child) {
        return child->Active && child->FillState == fsPartial;
    });
    if (FillState == fsComplete && systemInPart)
        FillState = fsPartial;
    return FillState == fsComplete && Active;
}

void TSRSection::WriteMetadata(MetaTextWriter &file, int)
{
    if (Active && FillState == fsComplete)
        writeAtMargin(file, WriteMode::Build);
}

} // namespace tarnwick
