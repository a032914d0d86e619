/*
 * Builds the three time period alternatives and reads the multiple dates list from text. That list
 * keeps untagged calendar records whose child 0 is the date and child 1 the time, which dateOf and
 * timeOf index directly. A Calendar_Date line starts a new record and a Time_of_Day line fills the
 * last one, so a date must come before its time. The list needs two complete dates to be complete,
 * and the whole period needs any one complete alternative.
 */
#include "TimePeriod.h"

#include "model/Text.h"

namespace tarnwick {

namespace {

// One constant for both the single date's own tag and the group heading the multiple list writes
// above each date.
constexpr std::string_view singleDateTag = "Single_Date/Time";

TMetaItem &calendarItem(TMetaDObject &record, int index)
{
    // Both casts assume the record is a TCalendarSection; records of any other class would break
    // this.
    return static_cast<TMetaItem &>(*static_cast<TCalendarSection &>(record).Children.Items(index));
}

TMetaItem &dateOf(TMetaDObject &record)
{
    return calendarItem(record, 0);
}

TMetaItem &timeOf(TMetaDObject &record)
{
    return calendarItem(record, 1);
}

} // namespace

TSingleDateTimeSection::TSingleDateTimeSection()
    : TMetaSection({.TagName = singleDateTag, .ControlName = "CtrlGridSingle", .Obligation = Mandatory})
{
    Children.Add<TCalendarSection>();
}

TRangeDateTimeSection::TRangeDateTimeSection()
    : TMetaSection({.TagName = "Range_of_Dates/Times", .Obligation = Mandatory})
{
    Children.Add<TBeginningContainerSection>();
    Children.Add<TEndingContainerSection>();
}

TMultipleDateTimeSection::TMultipleDateTimeSection()
    : GroupedRecordsSection({.TagName = "Multiple_Dates/Times", .ControlName = "CtrlGridMultiple",
                             .Obligation = Mandatory},
                            singleDateTag)
{
}

TMetaDObject *TMultipleDateTimeSection::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    // The list's own heading adds nothing; it only claims the line.
    if (key == TagName)
        return this;
    if (key == singleDateTag)
        return AddRecord();
    if (key == "Calendar_Date") {
        dateOf(*AddRecord()).AppendValue(LineValue(line));
        return this;
    }
    if (key == "Time_of_Day") {
        // A time read before any date has no record to go to and is dropped.
        if (auto *last = Children.Last())
            timeOf(*last).AppendValue(LineValue(line));
        return this;
    }
    return nullptr;
}

TMetaDObject *TMultipleDateTimeSection::AddRecord(TMetaClass)
{
    return &Children.Add<TCalendarSection>();
}

// Example: three records, two whose UpdateFillState reports complete and one blank, give two
// complete dates, so the list is complete and returns Active. A single complete date leaves it
// partial, or empty if nothing else holds a value, and returns false.
bool TMultipleDateTimeSection::UpdateFillState()
{
    FillState = fsEmpty;
    int completeDates = 0;
    for (const auto &record : Children) {
        if (record->UpdateFillState())
            ++completeDates;
        if (record->FillState != fsEmpty)
            FillState = fsPartial;
    }
    if (completeDates < 2)
        return false;
    FillState = fsComplete;
    // Complete but inactive still returns false, as the rings do.
    return Active;
}

TTimeInfoSection::TTimeInfoSection()
    : TMetaSection({.TagName = "Time_Period_Information", .Obligation = Mandatory})
{
    Children.Add<TSingleDateTimeSection>();
    Children.Add<TRangeDateTimeSection>();
    Children.Add<TMultipleDateTimeSection>();
}

bool TTimeInfoSection::UpdateFillState()
{
    return updateFromAnyChild();
}

} // namespace tarnwick
