#pragma once

#include "GroupedRecordsSection.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

// Time_Period_Information: a single date, a range of dates or several dates,
// used by the time period of content, a lineage source and the available
// time period of a distribution. The three alternatives are siblings; the
// sheet keeps only one of them filled.

// A date with its optional time: the record of a single date, of each end
// of a range and of each date of a list.
template <class DateItem, class TimeItem>
class DateTimeRecord : public TMetaSection {
public:
    DateTimeRecord()
        : TMetaSection({.Obligation = Mandatory})
    {
        Children.Add<DateItem>();
        Children.Add<TimeItem>();
    }
};

// Binds one grid of the sheet to the one record it edits.
template <class Record, FixedText Control>
class GridRecordSection : public TMetaSection {
public:
    GridRecordSection()
        : TMetaSection({.ControlName = Control.view(), .Obligation = Mandatory})
    {
        Children.Add<Record>();
    }
};

using TCalendarDateItem = MetaLeaf<TMetaItem, "Calendar_Date", "", Mandatory>;
using TCalendarTimeItem = MetaLeaf<TMetaItem, "Time_of_Day">;
using TCalendarSection = DateTimeRecord<TCalendarDateItem, TCalendarTimeItem>;

class TSingleDateTimeSection : public TMetaSection {
public:
    TSingleDateTimeSection();
};

using TBDateItem = MetaLeaf<TMetaItem, "Beginning_Date", "", Mandatory>;
using TBTimeItem = MetaLeaf<TMetaItem, "Beginning_Time">;
using TBeginningSection = DateTimeRecord<TBDateItem, TBTimeItem>;
using TBeginningContainerSection = GridRecordSection<TBeginningSection, "CtrlGridRange">;

using TEDateItem = MetaLeaf<TMetaItem, "Ending_Date", "", Mandatory>;
using TETimeItem = MetaLeaf<TMetaItem, "Ending_Time">;
using TEndingSection = DateTimeRecord<TEDateItem, TETimeItem>;
using TEndingContainerSection = GridRecordSection<TEndingSection, "ControlGridRangeEndDate">;

// Complete only with both ends; either end alone makes it partial.
class TRangeDateTimeSection : public TMetaSection {
public:
    TRangeDateTimeSection();
};

// The standard repeats a "Single_Date/Time" group per date below
// "Multiple_Dates/Times"; the records themselves are untagged calendar
// sections so that the sheet's grid binds them row by row.
class TMultipleDateTimeSection : public GroupedRecordsSection {
public:
    TMultipleDateTimeSection();

    // Takes the standard's "Single_Date/Time" groups as well as bare
    // "Calendar_Date"/"Time_of_Day" pairs.
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // The standard asks for at least two dates.
    bool UpdateFillState() override;
};

class TTimeInfoSection : public TMetaSection {
public:
    TTimeInfoSection();

    // Complete as soon as one alternative is.
    bool UpdateFillState() override;
};

} // namespace tarnwick
