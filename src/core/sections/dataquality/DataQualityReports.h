#pragma once

#include "AccuracyReport.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Attribute accuracy (2.1): a report and its quantitative assessments.

using TAttributeAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Attribute_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;

// The grid reaches the value and explanation by column, not by control name.
using TAttributeAccuracyValueItem = MetaLeaf<TMetaItem, "Attribute_Accuracy_Value", "", Mandatory>;
using TAttributeAccuracyExplanationItem = MetaLeaf<TMetaItem, "Attribute_Accuracy_Explanation", "", Mandatory>;
using TAssesmentRecordSection = MetaRecord<"Quantitative_Attribute_Accuracy_Assessment", TAttributeAccuracyValueItem,
                                           TAttributeAccuracyExplanationItem>;

class TAssesmentRecordsSection : public AssessmentRecordList<TAssesmentRecordSection> {
};

class TAttributeAccuracyDlgSection : public AccuracyReportDlg<TAttributeAccuracyReportItem, TAssesmentRecordsSection> {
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
