/*
 * Constructors of the positional accuracy sections. Each accuracy sheet passes its tag,
 * obligation, standard number and form class, and AccuracyReportDlg then adds the report item and
 * the assessment list.
 */
#include "PositionalAccuracy.h"

namespace tarnwick {

THorizontalPositionalAccuracyDlgSection::THorizontalPositionalAccuracyDlgSection()
    : AccuracyReportDlg({.TagName = "Horizontal_Positional_Accuracy", .Obligation = MandatoryIfApplicable,
                         .StandardNumber = " 2.4.1 ", .FormClass = "TFrmHorizontalPositionalAccuracy"})
{
}

TVerticalPositionalAccuracyDlgSection::TVerticalPositionalAccuracyDlgSection()
    : AccuracyReportDlg({.TagName = "Vertical_Positional_Accuracy", .Obligation = MandatoryIfApplicable,
                         .StandardNumber = " 2.4.2 ", .FormClass = "TFrmVerticalPositionalAccuracy"})
{
}

// Adds no children; the horizontal and vertical sections come from the section tree.
TPositionalAccuracySection::TPositionalAccuracySection()
    : TMetaSection({.TagName = "Positional_Accuracy", .Obligation = MandatoryIfApplicable, .StandardNumber = " 2.4 "})
{
}

} // namespace tarnwick
