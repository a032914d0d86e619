/*
 * Builds the detailed description part of the entity and attribute tree. Each record section holds
 * an entity type dialog section and a dynamic attribute list, and the dynamic section lists those
 * records under a repeated Detailed_Description heading. Reading routes each line through the
 * record's FindByLine: the first Entity_Type line goes to the entity type and any other tag goes
 * to the attributes. A second Entity_Type line in the same record gets null, so the headed list
 * adds a record and offers the line to it.
 */
#include "DetailedDescription.h"

#include "Attribute.h"
#include "AttributeDomain.h"
#include "model/Text.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

namespace {
constexpr std::string_view entityTypeTag = "Entity_Type";
}

TEntityTypeDlgSection::TEntityTypeDlgSection()
    : TMetaDlgSection({.TagName = entityTypeTag, .Obligation = Mandatory, .StandardNumber = " 5.1.1 ",
                       .FormClass = "TFrmEntityType"})
{
    Children.Add<TEntityTypeLabelItem>();
    Children.Add<TEntityTypeDefinitionItem>();
    Children.Add<TEntityTypeDefinitionSourceItem>();
}

TDetailedDescriptionRecordSection::TDetailedDescriptionRecordSection()
    : TMetaSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 5.1 "})
{
    Children.Add<TEntityTypeDlgSection>();
    Children.Add<TAttributeDynamicSection>();
}

TMetaDObject *TDetailedDescriptionRecordSection::FindByLine(std::string_view line)
{
    // Every line that is not the entity type's heading belongs to the attribute list.
    if (LineKey(line) != entityTypeTag)
        return attributes().FindByLine(line);
    if (FirstRecordClaimed)
        return nullptr;
    FirstRecordClaimed = true;
    // Index 0 is the entity type dialog section, added first in the constructor.
    return Children.Items(0);
}

TAttributeDynamicSection &TDetailedDescriptionRecordSection::attributes() const
{
    // The cast depends on the constructor's order, which puts the TAttributeDynamicSection at
    // child 1.
    return static_cast<TAttributeDynamicSection &>(*Children.Items(1));
}

TDetailedDescriptionDynamicSection::TDetailedDescriptionDynamicSection()
    : HeadedRecordsSection({.TagName = "Detailed_Description", .Obligation = MandatoryIfApplicable,
                            .StandardNumber = " 5.1 "},
                           entityTypeTag)
{
    // The record built with the section is kept as FirstRecord, and AddRecord creates each further
    // one.
    FirstRecord = &Children.Add<TDetailedDescriptionRecordSection>();
}

// The record class argument is ignored, because every record is a
// TDetailedDescriptionRecordSection.
TMetaDObject *TDetailedDescriptionDynamicSection::AddRecord(TMetaClass)
{
    auto &record = Children.Add<TDetailedDescriptionRecordSection>();
    auto &attributes = record.attributes();
    // A record added here gets its first attribute's first domain values record before its tree
    // nodes are added.
    attributes.firstRecord().domainValues().addFirstRecord();
    addRecordNodes(*this, record, nextRecordText(*this, "Detailed Description "));
    return &record;
}

} // namespace tarnwick
