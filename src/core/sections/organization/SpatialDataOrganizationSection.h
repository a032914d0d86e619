#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/TopLevelSection.h"

namespace tarnwick {

using TIndirectSpacialReferenceItem =
    MetaLeaf<TMetaMemoItem, "Indirect_Spatial_Reference", "MemIndirectRef", MandatoryIfApplicable>;

// Spatial data organization (3): one sheet edits the whole section.
class TSpacialDataOrganizationDlgSection : public TopLevelSection<TMetaDlgSection, TopLevelBuild::WhenComplete> {
public:
    TSpacialDataOrganizationDlgSection();

    // Either kind of reference, indirect or direct, completes the section;
    // a partly filled one leaves it partial.
    bool UpdateFillState() override;
};

} // namespace tarnwick
