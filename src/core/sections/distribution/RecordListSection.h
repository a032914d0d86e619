#pragma once

#include "workspace/TreeRecordList.h"

#include <string_view>

namespace tarnwick {

class SectionNode;

// What a list of the distribution section makes and reads as its records.
struct RecordListTraits {
    TMetaClass RecordClass = nullptr;
    // The line that opens a record in the metadata text.
    std::string_view RecordTag;
    // Text of a record's tree node, before its number.
    std::string_view NodePrefix;
};

// A list of the distribution section whose records have nodes of their own
// in the section tree: distribution records, standard order processes,
// digital forms, digital transfer options, computer contacts and recording
// formats. Their records hold lists of their own.
class RecordListSection : public TreeRecordList {
public:
    RecordListSection(const MetaTraits &traits, const RecordListTraits &records);

protected:
    // An added record's own lists hold one record each, and its copied
    // nodes look as added records do.
    void recordCreated(TMetaDObject &record) override;
    void recordNodesAdded(SectionNode &recordNode) override;

private:
    // Gives every list below `record` that has no record yet its first one.
    static void addFirstRecords(TMetaSection &record);
};

// Adjusts the copied nodes of a record just added where added records look
// different from the designed first one.
void adjustAddedRecordNodes(SectionNode &recordNode);

} // namespace tarnwick
