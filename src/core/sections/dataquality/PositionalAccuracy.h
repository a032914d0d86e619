#pragma once

#include "AssessmentRecordList.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

// Positional accuracy (2.4): horizontal and vertical, each a report with its
// quantitative assessments. Both report sheets derive from the attribute
// accuracy sheet, hence the shared control names.

using THorizontalPositionalAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Horizontal_Positional_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;
using THorizontalPositionalAccuracyValueItem =
    MetaLeaf<TMetaItem, "Horizontal_Positional_Accuracy_Value", "", Mandatory>;
using THorizontalPositionalAccuracyExplanationItem =
    MetaLeaf<TMetaItem, "Horizontal_Positional_Accuracy_Explanation", "", Mandatory>;

class THorizontalPositionalAssesmentRecordSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Quantitative_Horizontal_Positional_Accuracy_Assessment";
    THorizontalPositionalAssesmentRecordSection();
};

class THorizontalPositionalAssesmentRecordsSection
    : public AssessmentRecordList<THorizontalPositionalAssesmentRecordSection> {
};

class THorizontalPositionalAccuracyDlgSection : public TMetaDlgSection {
public:
    THorizontalPositionalAccuracyDlgSection();
};

using TVerticalPositionalAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Vertical_Positional_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;
using TVerticalPositionalAccuracyValueItem = MetaLeaf<TMetaItem, "Vertical_Positional_Accuracy_Value", "", Mandatory>;
using TVerticalPositionalAccuracyExplanationItem =
    MetaLeaf<TMetaItem, "Vertical_Positional_Accuracy_Explanation", "", Mandatory>;

class TVerticalPositionalAssesmentRecordSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Quantitative_Vertical_Positional_Accuracy_Assessment";
    TVerticalPositionalAssesmentRecordSection();
};

class TVerticalPositionalAssesmentRecordsSection
    : public AssessmentRecordList<TVerticalPositionalAssesmentRecordSection> {
};

class TVerticalPositionalAccuracyDlgSection : public TMetaDlgSection {
public:
    TVerticalPositionalAccuracyDlgSection();
};

// Holds the horizontal and vertical sections, which the section tree adds.
class TPositionalAccuracySection : public TMetaSection {
public:
    TPositionalAccuracySection();
};

} // namespace tarnwick
