#pragma once

#include "MetaLeaf.h"
#include "MetaSection.h"

namespace tarnwick {

// One row of such a grid: an untagged section holding the row's one item.
template <class Item>
class SingleColumnGridRow : public TMetaSection {
public:
    SingleColumnGridRow()
        : TMetaSection({.Obligation = Mandatory})
    {
        Children.Add<Item>();
    }
};

// A list entered in a one-column grid: each row a section holding one item
// tagged `RecordTag`, each line with that tag one more row. Rows have no
// tree nodes.
template <class Row, FixedText RecordTag, FixedText Control, std::uint8_t ObligationCode = Mandatory>
class SingleColumnGridSection : public TMetaDynamicGridSection {
public:
    SingleColumnGridSection()
        : TMetaDynamicGridSection({.ControlName = Control.view(), .Obligation = ObligationCode})
    {
    }

    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.template Add<Row>(); }
    TMetaDObject *FindByLine(std::string_view line) override { return readValueRecord(line, RecordTag.view()); }
};

} // namespace tarnwick
