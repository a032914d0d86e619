#pragma once

#include "AssessmentRecordList.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Positional accuracy (2.4): horizontal and vertical, each a report with its
// quantitative assessments. Both report sheets derive from the attribute
// accuracy sheet, hence the shared control names.

class THorizontalPositionalAccuracyReportItem : public TMetaMemoItem {
public:
    THorizontalPositionalAccuracyReportItem()
        : TMetaMemoItem({.TagName = "Horizontal_Positional_Accuracy_Report",
                         .ControlName = "MemAttributeAccuracyReport", .Obligation = Mandatory})
    {
    }
};

class THorizontalPositionalAccuracyValueItem : public TMetaItem {
public:
    THorizontalPositionalAccuracyValueItem()
        : TMetaItem({.TagName = "Horizontal_Positional_Accuracy_Value", .Obligation = Mandatory})
    {
    }
};

class THorizontalPositionalAccuracyExplanationItem : public TMetaItem {
public:
    THorizontalPositionalAccuracyExplanationItem()
        : TMetaItem({.TagName = "Horizontal_Positional_Accuracy_Explanation", .Obligation = Mandatory})
    {
    }
};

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

class TVerticalPositionalAccuracyReportItem : public TMetaMemoItem {
public:
    TVerticalPositionalAccuracyReportItem()
        : TMetaMemoItem({.TagName = "Vertical_Positional_Accuracy_Report",
                         .ControlName = "MemAttributeAccuracyReport", .Obligation = Mandatory})
    {
    }
};

class TVerticalPositionalAccuracyValueItem : public TMetaItem {
public:
    TVerticalPositionalAccuracyValueItem()
        : TMetaItem({.TagName = "Vertical_Positional_Accuracy_Value", .Obligation = Mandatory})
    {
    }
};

class TVerticalPositionalAccuracyExplanationItem : public TMetaItem {
public:
    TVerticalPositionalAccuracyExplanationItem()
        : TMetaItem({.TagName = "Vertical_Positional_Accuracy_Explanation", .Obligation = Mandatory})
    {
    }
};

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
