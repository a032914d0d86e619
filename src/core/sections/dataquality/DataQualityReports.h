#pragma once

#include "AssessmentRecordList.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Attribute accuracy (2.1): a report and its quantitative assessments.

class TAttributeAccuracyReportItem : public TMetaMemoItem {
public:
    TAttributeAccuracyReportItem()
        : TMetaMemoItem({.TagName = "Attribute_Accuracy_Report", .ControlName = "MemAttributeAccuracyReport",
                         .Obligation = Mandatory})
    {
    }
};

// The grid reaches the value and explanation by column, not by control name.
class TAttributeAccuracyValueItem : public TMetaItem {
public:
    TAttributeAccuracyValueItem()
        : TMetaItem({.TagName = "Attribute_Accuracy_Value", .Obligation = Mandatory})
    {
    }
};

class TAttributeAccuracyExplanationItem : public TMetaItem {
public:
    TAttributeAccuracyExplanationItem()
        : TMetaItem({.TagName = "Attribute_Accuracy_Explanation", .Obligation = Mandatory})
    {
    }
};

class TAssesmentRecordSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Quantitative_Attribute_Accuracy_Assessment";
    TAssesmentRecordSection();
};

class TAssesmentRecordsSection : public AssessmentRecordList<TAssesmentRecordSection> {
};

class TAttributeAccuracyDlgSection : public TMetaDlgSection {
public:
    TAttributeAccuracyDlgSection();
};

// Logical consistency (2.2) and completeness (2.3): one report each, written
// directly under the data quality heading.

class TLogicalConsistencyReportItem : public TMetaMemoItem {
public:
    TLogicalConsistencyReportItem()
        : TMetaMemoItem({.TagName = "Logical_Consistency_Report", .ControlName = "MemLogicalConsistencyReport",
                         .Obligation = Mandatory})
    {
    }
};

class TLogicalConsistencyReportDlgSection : public TMetaDlgSection {
public:
    TLogicalConsistencyReportDlgSection();
};

class TCompletenessReportItem : public TMetaMemoItem {
public:
    TCompletenessReportItem()
        : TMetaMemoItem({.TagName = "Completeness_Report", .ControlName = "MemCompletenessReport",
                         .Obligation = Mandatory})
    {
    }
};

class TCompletenessReportDlgSection : public TMetaDlgSection {
public:
    TCompletenessReportDlgSection();
};

// Cloud cover (2.6): stored as typed, though the standard asks for 0 to 100
// or "Unknown".

class TCloudCoverItem : public TMetaItem {
public:
    TCloudCoverItem()
        : TMetaItem({.TagName = "Cloud_Cover", .ControlName = "EdtCloudCover"})
    {
    }
};

class TCloudCoverDlgSection : public TMetaDlgSection {
public:
    TCloudCoverDlgSection();
};

} // namespace tarnwick
