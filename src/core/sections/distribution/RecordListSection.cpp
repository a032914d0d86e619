#include "RecordListSection.h"

namespace tarnwick {

RecordListSection::RecordListSection(const MetaTraits &traits, const RecordListTraits &records)
    : TreeRecordList(traits, records.RecordClass, records.RecordTag, std::string(records.NodePrefix))
{
}

void RecordListSection::recordCreated(TMetaDObject &record)
{
    if (auto *section = dynamic_cast<TMetaSection *>(&record))
        addFirstRecords(*section);
}

void RecordListSection::recordNodesAdded(SectionNode &recordNode)
{
    adjustAddedRecordNodes(recordNode);
}

void RecordListSection::addFirstRecords(TMetaSection &record)
{
    for (const auto &child : record.Children) {
        auto *list = dynamic_cast<RecordListSection *>(child.get());
        if (list && list->Children.Count() == 0) {
            auto &first = list->Children.Create(list->recordClass());
            list->FirstRecord = &first;
            if (auto *section = dynamic_cast<TMetaSection *>(&first))
                addFirstRecords(*section);
        } else if (auto *section = dynamic_cast<TMetaSection *>(child.get())) {
            addFirstRecords(*section);
        }
    }
}

} // namespace tarnwick
