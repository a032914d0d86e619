#pragma once

#include "model/MetaRecord.h"
#include "model/Text.h"

namespace tarnwick {

// The quantitative assessments of an accuracy report, entered in the
// report sheet's grid. Every record tag read opens a new record, so the
// records come back in file order; the value and explanation lines that
// follow are routed into it.
template <class Record>
class AssessmentRecordList : public TMetaDynamicSection {
public:
    AssessmentRecordList()
        : TMetaDynamicSection({.ControlName = "ControlGridAssesmentRecords"})
    {
    }

    TMetaDObject *FindByLine(std::string_view line) override
    {
        // Record tags are matched with their exact letter case.
        return LineKey(line) == Record::Tag ? AddRecord() : nullptr;
    }

    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.template Add<Record>(); }
};

// An accuracy report's section: the report and its assessments. The
// horizontal and vertical sheets derive from the attribute accuracy sheet,
// so all three bind the same control names.
template <class Report, class Assessments>
class AccuracyReportDlg : public TMetaDlgSection {
protected:
    explicit AccuracyReportDlg(const MetaTraits &traits)
        : TMetaDlgSection(traits)
    {
        Children.template Add<Report>();
        Children.template Add<Assessments>();
    }
};

} // namespace tarnwick
