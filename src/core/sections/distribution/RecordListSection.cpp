#include "RecordListSection.h"

#include "model/Text.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

RecordListSection::RecordListSection(const MetaTraits &traits, const RecordListTraits &records)
    : TMetaDynamicSection(traits)
    , m_records(records)
{
}

TMetaDObject *RecordListSection::FindByLine(std::string_view line)
{
    if (LineKey(line) != m_records.RecordTag)
        return nullptr;
    return ClaimRecord();
}

TMetaDObject *RecordListSection::AddRecord(TMetaClass)
{
    auto &record = Children.Create(m_records.RecordClass);
    if (auto *section = dynamic_cast<TMetaSection *>(&record))
        addFirstRecords(*section);
    const auto text = nextRecordText(*this, std::string(m_records.NodePrefix));
    if (auto *node = addRecordNodes(*this, record, text))
        adjustAddedRecordNodes(*node);
    return &record;
}

bool RecordListSection::UpdateFillState()
{
    bool anyComplete = false;
    bool anyPartial = false;
    for (const auto &record : Children) {
        if (record->UpdateFillState())
            anyComplete = true;
        else if (record->FillState == fsPartial)
            anyPartial = true;
    }
    FillState = anyComplete ? fsComplete : anyPartial ? fsPartial : fsEmpty;
    return anyComplete && Active;
}

void RecordListSection::addFirstRecords(TMetaSection &record)
{
    for (const auto &child : record.Children) {
        auto *list = dynamic_cast<RecordListSection *>(child.get());
        if (list && list->Children.Count() == 0) {
            auto &first = list->Children.Create(list->m_records.RecordClass);
            list->FirstRecord = &first;
            if (auto *section = dynamic_cast<TMetaSection *>(&first))
                addFirstRecords(*section);
        } else if (auto *section = dynamic_cast<TMetaSection *>(child.get())) {
            addFirstRecords(*section);
        }
    }
}

} // namespace tarnwick
