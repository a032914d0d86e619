#pragma once

#include "model/MetaSection.h"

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
// formats.
class RecordListSection : public TMetaDynamicSection {
public:
    RecordListSection(const MetaTraits &traits, const RecordListTraits &records);

    // The first record tag read fills the record made with the list; every
    // further one opens a new record.
    TMetaDObject *FindByLine(std::string_view line) override;
    // Appends a record whose own lists hold one record each, with a copy of
    // the first record's nodes below the list's node.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // Complete as soon as one record is complete.
    bool UpdateFillState() override;

private:
    // Gives every list below `record` that has no record yet its first one.
    static void addFirstRecords(TMetaSection &record);

    const RecordListTraits m_records;
};

// Adjusts the copied nodes of a record just added where added records look
// different from the designed first one.
void adjustAddedRecordNodes(SectionNode &recordNode);

} // namespace tarnwick
