/*
 * Builds one attribute record of an entity type and the list that holds these records. Each
 * record's constructor adds its child sections in a fixed order: dialog sections that each wrap
 * one or two items, the domain-values list and the dates section. The list makes its first record
 * when it is constructed and claims lines headed by the attribute tag while the metadata is read.
 * Each record it adds later also gets one domain-values record and tree nodes of its own.
 * domainValues depends on the child order fixed in the record's constructor.
 */
#include "Attribute.h"

#include "AttributeDomain.h"
#include "DateOfAttributeValues.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

namespace {
// Serves as both the record's TagName and the tag the list matches lines on, so the two cannot
// drift apart.
constexpr std::string_view attributeTag = "Attribute";
}

TAttributeLabelDlgSection::TAttributeLabelDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 5.1.2.1 ", .FormClass = "TFrmAttributeLabel"})
{
    Children.Add<TAttributeLabelItem>();
}

TAttributeDefinitionDlgSection::TAttributeDefinitionDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 5.1.2.2 ",
                       .FormClass = "TFrmAttributeDefinition"})
{
    Children.Add<TAttributeDefinitionMemoItem>();
}

TAttributeDefinitionSourceDlgSection::TAttributeDefinitionSourceDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 5.1.2.3 ",
                       .FormClass = "TFrmAttributeDefinitionSource"})
{
    Children.Add<TAttributeDefinitionSourceItem>();
}

TAttributeUnitsofMeasureDlgSection::TAttributeUnitsofMeasureDlgSection()
    : TMetaDlgSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 5.1.2.5 ",
                       .FormClass = "TFrmAttributeUnitsofMeasure"})
{
    Children.Add<TAttributeUnitsofMeasureItem>();
}

TAttributeMeasurementResolutionDlgSection::TAttributeMeasurementResolutionDlgSection()
    : TMetaDlgSection({.Obligation = Optional, .StandardNumber = " 5.1.2.6 ",
                       .FormClass = "TFrmAttributeMeasurementResolution"})
{
    Children.Add<TAttributeMeasurementResolutionItem>();
}

// Unlike the other dialog sections here, this one sets a TagName of its own, a heading over its
// two items.
TAttributeValueAccuracyInformationDlgSection::TAttributeValueAccuracyInformationDlgSection()
    : TMetaDlgSection({.TagName = "Attribute_Value_Accuracy_Information", .Obligation = Optional,
                       .StandardNumber = " 5.1.2.9 ", .FormClass = "TFrmAttributeValueAccuracyInformation"})
{
    Children.Add<TAttributeValueAccuracyItem>();
    Children.Add<TAttributeValueAccuracyExplanationMemoItem>();
}

TAttributeMeasurementFrequencyDlgSection::TAttributeMeasurementFrequencyDlgSection()
    : TMetaDlgSection({.Obligation = Optional, .StandardNumber = " 5.1.2.10 ",
                       .FormClass = "TFrmAttributeMeasurementFrequency"})
{
    Children.Add<TAttributeMeasurementFrequencyItem>();
}

TAttributeRecordSection::TAttributeRecordSection()
    : TMetaSection({.TagName = attributeTag, .Obligation = Optional, .StandardNumber = " 5.1.2 "})
{
    // The order matters: domainValues casts Items(3), so the domain-values list must stay the
    // fourth child.
    Children.Add<TAttributeLabelDlgSection>();
    Children.Add<TAttributeDefinitionDlgSection>();
    Children.Add<TAttributeDefinitionSourceDlgSection>();
    // Starts with no records; only the list's AddRecord gives it its first one.
    Children.Add<TAttributeDomainValuesDynamicSection>();
    Children.Add<TAttributeUnitsofMeasureDlgSection>();
    Children.Add<TAttributeMeasurementResolutionDlgSection>();
    Children.Add<TDateofAttributeValuesDlgSection>();
    Children.Add<TAttributeValueAccuracyInformationDlgSection>();
    Children.Add<TAttributeMeasurementFrequencyDlgSection>();
}

TAttributeDomainValuesDynamicSection &TAttributeRecordSection::domainValues() const
{
    // An unchecked cast, valid only while index 3 holds the list added by the constructor.
    return static_cast<TAttributeDomainValuesDynamicSection &>(*Children.Items(3));
}

TAttributeDynamicSection::TAttributeDynamicSection()
    : AnyRecordDynamicSection({.Obligation = Optional, .StandardNumber = " 5.1.2 "})
{
    // This first record gets no domain record and no nodes, unlike the ones AddRecord makes;
    // FirstRecord keeps it for firstRecord().
    FirstRecord = &Children.Add<TAttributeRecordSection>();
}

TMetaDObject *TAttributeDynamicSection::FindByLine(std::string_view line)
{
    return claimOnRecordTag(line, attributeTag);
}

// The class argument is ignored: every record added here is an attribute record.
TMetaDObject *TAttributeDynamicSection::AddRecord(TMetaClass)
{
    auto &record = Children.Add<TAttributeRecordSection>();
    // The domain record is added before addRecordNodes runs, and the node text is numbered by
    // nextRecordText from the "Attribute " prefix.
    record.domainValues().addFirstRecord();
    addRecordNodes(*this, record, nextRecordText(*this, "Attribute "));
    return &record;
}

TAttributeRecordSection &TAttributeDynamicSection::firstRecord() const
{
    // Relies on the constructor having set FirstRecord to a TAttributeRecordSection.
    return static_cast<TAttributeRecordSection &>(*FirstRecord);
}

} // namespace tarnwick
