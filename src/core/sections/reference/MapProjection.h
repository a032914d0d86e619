#pragma once

#include "EitherOrFillState.h"
#include "TaggedItems.h"

namespace tarnwick {

// The name is the text of the map projection sheet's list entry, stored as
// it reads ("Space Oblique Mercator (Lansat)" included: stored projects use it).
using TMapProjectionNameItem = TTaggedItem<"Map_Projection_Name", "CmbMapProjection">;
using TOtherProjectionItem = TTaggedMemoItem<"Other_Projection's_Definition", "MemOtherDefinition">;

// The map projection of a planar system: its name, then one section per
// projection of the standard and the definition of any other projection.
class TMapProjectionDlg : public TNamedChoiceDlgSection {
public:
    TMapProjectionDlg();
};

} // namespace tarnwick
