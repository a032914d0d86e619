/*
 * Declares the parts of one attribute record and the list that holds it. Item classes give each
 * value its tag, edit-control name and obligation inline. The dialog sections wrap those items,
 * the record section orders the sections, and the dynamic section holds the records and reads
 * their lines. Constructors and the record and list methods are defined out of line. The
 * domain-values list is only forward-declared, so the header compiles without the domain code.
 */
#pragma once

#include "RecordLists.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Enough to declare domainValues; callers need the full domain header to use its result.
class TAttributeDomainValuesDynamicSection;

class TAttributeLabelItem : public TMetaItem {
public:
    TAttributeLabelItem()
        : TMetaItem({.TagName = "Attribute_Label", .ControlName = "EdtAttributeLabel", .Obligation = Mandatory})
    {
    }
};

class TAttributeDefinitionMemoItem : public TMetaMemoItem {
public:
    TAttributeDefinitionMemoItem()
        : TMetaMemoItem({.TagName = "Attribute_Definition", .ControlName = "MemAttributeDefinition",
                         .Obligation = Mandatory})
    {
    }
};

class TAttributeDefinitionSourceItem : public TMetaItem {
public:
    TAttributeDefinitionSourceItem()
        : TMetaItem({.TagName = "Attribute_Definition_Source", .ControlName = "EdtAttributeDefinitionSource",
                     .Obligation = Mandatory})
    {
    }
};

// Every item is Mandatory within its dialog section; the sections themselves set weaker
// obligations, such as MandatoryIfApplicable for units of measure.
class TAttributeUnitsofMeasureItem : public TMetaItem {
public:
    TAttributeUnitsofMeasureItem()
        : TMetaItem({.TagName = "Attribute_Units_of_Measure", .ControlName = "EdtAttributeUnitsofMeasure",
                     .Obligation = Mandatory})
    {
    }
};

class TAttributeMeasurementResolutionItem : public TMetaItem {
public:
    TAttributeMeasurementResolutionItem()
        : TMetaItem({.TagName = "Attribute_Measurement_Resolution",
                     .ControlName = "EdtAttributeMeasurementResolution", .Obligation = Mandatory})
    {
    }
};

class TAttributeValueAccuracyItem : public TMetaItem {
public:
    TAttributeValueAccuracyItem()
        : TMetaItem({.TagName = "Attribute_Value_Accuracy", .ControlName = "EdtAttributeValueAccuracy",
                     .Obligation = Mandatory})
    {
    }
};

// Added to the value accuracy section after the accuracy item, as that section's second child.
class TAttributeValueAccuracyExplanationMemoItem : public TMetaMemoItem {
public:
    TAttributeValueAccuracyExplanationMemoItem()
        : TMetaMemoItem({.TagName = "Attribute_Value_Accuracy_Explanation",
                         .ControlName = "MemAttributeValueAccuracyExplanation", .Obligation = Mandatory})
    {
    }
};

class TAttributeMeasurementFrequencyItem : public TMetaItem {
public:
    TAttributeMeasurementFrequencyItem()
        : TMetaItem({.TagName = "Attribute_Measurement_Frequency", .ControlName = "EdtAttributeMeasurementFrequency",
                     .Obligation = Mandatory})
    {
    }
};

// Each dialog section's constructor is defined out of line and adds its item or items to Children.
class TAttributeLabelDlgSection : public TMetaDlgSection {
public:
    TAttributeLabelDlgSection();
};

class TAttributeDefinitionDlgSection : public TMetaDlgSection {
public:
    TAttributeDefinitionDlgSection();
};

class TAttributeDefinitionSourceDlgSection : public TMetaDlgSection {
public:
    TAttributeDefinitionSourceDlgSection();
};

class TAttributeUnitsofMeasureDlgSection : public TMetaDlgSection {
public:
    TAttributeUnitsofMeasureDlgSection();
};

class TAttributeMeasurementResolutionDlgSection : public TMetaDlgSection {
public:
    TAttributeMeasurementResolutionDlgSection();
};

class TAttributeValueAccuracyInformationDlgSection : public TMetaDlgSection {
public:
    TAttributeValueAccuracyInformationDlgSection();
};

class TAttributeMeasurementFrequencyDlgSection : public TMetaDlgSection {
public:
    TAttributeMeasurementFrequencyDlgSection();
};

// One attribute of an entity type, headed "Attribute".
class TAttributeRecordSection : public TMetaSection {
public:
    TAttributeRecordSection();

    // Returns the fourth child through an unchecked cast, so it depends on the constructor's child
    // order.
    TAttributeDomainValuesDynamicSection &domainValues() const;
};

// Holds attribute records; its first record exists from construction, before any line is read.
class TAttributeDynamicSection : public AnyRecordDynamicSection {
public:
    TAttributeDynamicSection();

    // Claims only lines whose tag is the attribute heading.
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;

    // The attribute created with the list.
    TAttributeRecordSection &firstRecord() const;
};

} // namespace tarnwick
