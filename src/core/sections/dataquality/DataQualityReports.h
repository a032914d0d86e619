#pragma once

#include "AssessmentRecordList.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

// Attribute accuracy (2.1): a report and its quantitative assessments.

using TAttributeAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Attribute_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;

// The grid reaches the value and explanation by column, not by control name.
using TAttributeAccuracyValueItem = MetaLeaf<TMetaItem, "Attribute_Accuracy_Value", "", Mandatory>;
using TAttributeAccuracyExplanationItem = MetaLeaf<TMetaItem, "Attribute_Accuracy_Explanation", "", Mandatory>;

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

using TLogicalConsistencyReportItem =
    MetaLeaf<TMetaMemoItem, "Logical_Consistency_Report", "MemLogicalConsistencyReport", Mandatory>;

class TLogicalConsistencyReportDlgSection : public TMetaDlgSection {
public:
    TLogicalConsistencyReportDlgSection();
};

using TCompletenessReportItem = MetaLeaf<TMetaMemoItem, "Completeness_Report", "MemCompletenessReport", Mandatory>;

class TCompletenessReportDlgSection : public TMetaDlgSection {
public:
    TCompletenessReportDlgSection();
};

// Cloud cover (2.6): stored as typed, though the standard asks for 0 to 100
// or "Unknown".
using TCloudCoverItem = MetaLeaf<TMetaItem, "Cloud_Cover", "EdtCloudCover">;

class TCloudCoverDlgSection : public TMetaDlgSection {
public:
    TCloudCoverDlgSection();
};

} // namespace tarnwick
