/*
 * Base class for the distribution record lists. It passes its traits on to TreeRecordList,
 * restores the choice looks of newly added record nodes, and gives every empty record list nested
 * in a newly created record its first record.
 */
#include "RecordListSection.h"

namespace tarnwick {

RecordListSection::RecordListSection(const MetaTraits &traits, const RecordListTraits &records)
    : TreeRecordList(traits, records.RecordClass, records.RecordTag, std::string(records.NodePrefix))
{
}

void RecordListSection::recordCreated(TMetaDObject &record)
{
    if (auto *section = elementCast<TMetaSection>(&record))
        addFirstRecords(*section);
}

void RecordListSection::recordNodesAdded(SectionNode &recordNode)
{
    adjustAddedRecordNodes(recordNode);
}

void RecordListSection::addFirstRecords(TMetaSection &record)
{
    // The walk goes down through sections at every depth. Example: a new Digital Form record gets
    // a first Digital Transfer Option record, and that record's Online Option in turn gets a first
    // Computer Contact Information record.
    for (const auto &child : record.Children) {
        // Only a list can be a record list: its kind bit spares the others
        // the comparison of type names.
        auto *list = elementCast<TMetaDynamicSection>(child.get()) ? dynamic_cast<RecordListSection *>(child.get())
                                                                  : nullptr;
        // Only empty lists get a record, so a list that already holds records gains no duplicate
        // first record.
        if (list && list->Children.Count() == 0) {
            auto &first = list->Children.Create(list->recordClass());
            list->FirstRecord = &first;
            if (auto *section = elementCast<TMetaSection>(&first))
                addFirstRecords(*section);
        } else if (auto *section = elementCast<TMetaSection>(child.get())) {
            addFirstRecords(*section);
        }
    }
}

} // namespace tarnwick
