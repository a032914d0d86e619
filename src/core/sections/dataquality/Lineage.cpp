#include "Lineage.h"

#include "ProcessStep.h"
#include "SourceInformation.h"
#include "model/Text.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

LineageRecordList::LineageRecordList(const MetaTraits &traits, TMetaClass recordClass, std::string_view recordTag,
                                     std::string nodeTextPrefix)
    : TMetaDynamicSection(traits)
    , m_recordClass(recordClass)
    , m_recordTag(recordTag)
    , m_nodeTextPrefix(std::move(nodeTextPrefix))
{
}

TMetaDObject *LineageRecordList::FindByLine(std::string_view line)
{
    if (LineKey(line) != m_recordTag)
        return nullptr;
    return ClaimRecord();
}

TMetaDObject *LineageRecordList::AddRecord(TMetaClass)
{
    auto &record = Children.Create(m_recordClass);
    addRecordNodes(*this, record, nextRecordText(*this, m_nodeTextPrefix));
    return &record;
}

bool LineageRecordList::UpdateFillState()
{
    bool anyComplete = false;
    bool anyPartial = false;
    for (const auto &record : Children) {
        record->UpdateFillState();
        anyComplete = anyComplete || record->FillState == fsComplete;
        anyPartial = anyPartial || record->FillState == fsPartial;
    }
    FillState = anyComplete ? fsComplete : anyPartial ? fsPartial : fsEmpty;
    return anyComplete && Active;
}

TSourceInformationDynamicSection::TSourceInformationDynamicSection()
    : LineageRecordList({.StandardNumber = " 2.5.1 "}, metaClassOf<TSourceInformationRecordSection>,
                        TSourceInformationRecordSection::Tag, "Source Information ")
{
}

TProcessStepDynamicSection::TProcessStepDynamicSection()
    : LineageRecordList({.Obligation = Mandatory, .StandardNumber = " 2.5.2 "},
                        metaClassOf<TProcessStepRecordSection>, TProcessStepRecordSection::Tag, "Process Step ")
{
}

TLineageSection::TLineageSection()
    : TMetaSection({.TagName = "Lineage", .Obligation = Mandatory, .StandardNumber = " 2.5 "})
{
}

} // namespace tarnwick
