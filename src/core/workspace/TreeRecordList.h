#pragma once

#include "model/MetaSection.h"

#include <string>

namespace tarnwick {

class SectionNode;

// A list whose records are shown in the section tree, one node per record
// with one sub-node per editable part, such as the lineage's sources and
// process steps and the data set's cross references; the first record is
// built with the tree.
class TreeRecordList : public TMetaDynamicSection {
public:
    // The first record tag read fills the record built with the tree; every
    // further one opens a new record.
    TMetaDObject *FindByLine(std::string_view line) override;
    // Appends a record and its nodes, numbered by the list node's record count.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // Complete as soon as one record is: incomplete records beside it are
    // simply left out of the build.
    bool UpdateFillState() override;

protected:
    TreeRecordList(const MetaTraits &traits, TMetaClass recordClass, std::string_view recordTag,
                   std::string nodeTextPrefix);

    TMetaClass recordClass() const { return m_recordClass; }
    // Steps of AddRecord for lists whose records look different once added:
    // after the record is made, and after its nodes are.
    virtual void recordCreated(TMetaDObject &) {}
    virtual void recordNodesAdded(SectionNode &) {}

private:
    TMetaClass m_recordClass;
    std::string_view m_recordTag;
    std::string m_nodeTextPrefix;
};

} // namespace tarnwick
