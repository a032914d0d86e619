#pragma once

#include "model/MetaItem.h"
#include "model/TopLevelSection.h"

namespace tarnwick {

class TIndirectSpacialReferenceItem : public TMetaMemoItem {
public:
    TIndirectSpacialReferenceItem()
        : TMetaMemoItem({.TagName = "Indirect_Spatial_Reference", .ControlName = "MemIndirectRef",
                         .Obligation = MandatoryIfApplicable})
    {
    }
};

// Spatial data organization (3): one sheet edits the whole section.
class TSpacialDataOrganizationDlgSection : public TopLevelSection<TMetaDlgSection, TopLevelBuild::WhenComplete> {
public:
    TSpacialDataOrganizationDlgSection();

    // Either kind of reference, indirect or direct, completes the section;
    // a partly filled one leaves it partial.
    bool UpdateFillState() override;
};

} // namespace tarnwick
