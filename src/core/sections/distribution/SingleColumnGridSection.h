#pragma once

#include "model/MetaSection.h"

namespace tarnwick {

// A list entered in a one-column grid: each row a section holding one item,
// each line with the item's tag one more row. Rows have no tree nodes.
template <class Self, class Row, class RowItem>
class SingleColumnGridSection : public TMetaDynamicGridSection {
public:
    SingleColumnGridSection()
        : TMetaDynamicGridSection(Self::traits)
    {
    }

    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.template Add<Row>(); }
    TMetaDObject *FindByLine(std::string_view line) override
    {
        return readValueRecord(line, RowItem::traits.TagName);
    }
};

} // namespace tarnwick
