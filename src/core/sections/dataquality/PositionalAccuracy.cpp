#include "PositionalAccuracy.h"

namespace tarnwick {

THorizontalPositionalAssesmentRecordSection::THorizontalPositionalAssesmentRecordSection()
    : TMetaSection({.TagName = Tag, .Obligation = Mandatory})
{
    Children.Add<THorizontalPositionalAccuracyValueItem>();
    Children.Add<THorizontalPositionalAccuracyExplanationItem>();
}

THorizontalPositionalAccuracyDlgSection::THorizontalPositionalAccuracyDlgSection()
    : TMetaDlgSection({.TagName = "Horizontal_Positional_Accuracy", .Obligation = MandatoryIfApplicable,
                       .StandardNumber = " 2.4.1 ", .FormClass = "TFrmHorizontalPositionalAccuracy"})
{
    Children.Add<THorizontalPositionalAccuracyReportItem>();
    Children.Add<THorizontalPositionalAssesmentRecordsSection>();
}

TVerticalPositionalAssesmentRecordSection::TVerticalPositionalAssesmentRecordSection()
    : TMetaSection({.TagName = Tag, .Obligation = Mandatory})
{
    Children.Add<TVerticalPositionalAccuracyValueItem>();
    Children.Add<TVerticalPositionalAccuracyExplanationItem>();
}

TVerticalPositionalAccuracyDlgSection::TVerticalPositionalAccuracyDlgSection()
    : TMetaDlgSection({.TagName = "Vertical_Positional_Accuracy", .Obligation = MandatoryIfApplicable,
                       .StandardNumber = " 2.4.2 ", .FormClass = "TFrmVerticalPositionalAccuracy"})
{
    Children.Add<TVerticalPositionalAccuracyReportItem>();
    Children.Add<TVerticalPositionalAssesmentRecordsSection>();
}

TPositionalAccuracySection::TPositionalAccuracySection()
    : TMetaSection({.TagName = "Positional_Accuracy", .Obligation = MandatoryIfApplicable, .StandardNumber = " 2.4 "})
{
}

} // namespace tarnwick
