/*
 * Declares the positional accuracy subtree: a parent section and two accuracy sheets built from
 * AccuracyReportDlg. Each sheet holds a memo report item and an AssessmentRecordList over a
 * MetaRecord whose tag opens one assessment holding a value and an explanation. The horizontal and
 * vertical halves differ only in their tags.
 */
#pragma once

#include "AccuracyReport.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Positional accuracy (2.4): horizontal and vertical, each a report with its
// quantitative assessments.

using THorizontalPositionalAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Horizontal_Positional_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;
using THorizontalPositionalAccuracyValueItem =
    MetaLeaf<TMetaItem, "Horizontal_Positional_Accuracy_Value", "", Mandatory>;
using THorizontalPositionalAccuracyExplanationItem =
    MetaLeaf<TMetaItem, "Horizontal_Positional_Accuracy_Explanation", "", Mandatory>;
using THorizontalPositionalAssesmentRecordSection =
    MetaRecord<"Quantitative_Horizontal_Positional_Accuracy_Assessment", THorizontalPositionalAccuracyValueItem,
               THorizontalPositionalAccuracyExplanationItem>;

// Opens a new horizontal assessment record only on a line whose tag is exactly the record's tag;
// other lines return null.
class THorizontalPositionalAssesmentRecordsSection
    : public AssessmentRecordList<THorizontalPositionalAssesmentRecordSection> {
};

// Children are the report first, then the assessment list, in the order AccuracyReportDlg adds
// them.
class THorizontalPositionalAccuracyDlgSection
    : public AccuracyReportDlg<THorizontalPositionalAccuracyReportItem, THorizontalPositionalAssesmentRecordsSection> {
public:
    THorizontalPositionalAccuracyDlgSection();
};

using TVerticalPositionalAccuracyReportItem =
    MetaLeaf<TMetaMemoItem, "Vertical_Positional_Accuracy_Report", "MemAttributeAccuracyReport", Mandatory>;
using TVerticalPositionalAccuracyValueItem = MetaLeaf<TMetaItem, "Vertical_Positional_Accuracy_Value", "", Mandatory>;
using TVerticalPositionalAccuracyExplanationItem =
    MetaLeaf<TMetaItem, "Vertical_Positional_Accuracy_Explanation", "", Mandatory>;
using TVerticalPositionalAssesmentRecordSection =
    MetaRecord<"Quantitative_Vertical_Positional_Accuracy_Assessment", TVerticalPositionalAccuracyValueItem,
               TVerticalPositionalAccuracyExplanationItem>;

// Matches only the vertical assessment tag, so a horizontal assessment line never lands here.
class TVerticalPositionalAssesmentRecordsSection
    : public AssessmentRecordList<TVerticalPositionalAssesmentRecordSection> {
};

// Same layout as the horizontal sheet: report, then assessment list.
class TVerticalPositionalAccuracyDlgSection
    : public AccuracyReportDlg<TVerticalPositionalAccuracyReportItem, TVerticalPositionalAssesmentRecordsSection> {
public:
    TVerticalPositionalAccuracyDlgSection();
};

// Holds the horizontal and vertical sections, which the section tree adds.
class TPositionalAccuracySection : public TMetaSection {
public:
    TPositionalAccuracySection();
};

} // namespace tarnwick
