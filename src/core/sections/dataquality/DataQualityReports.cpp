/*
 * Constructors of the data quality sheets: each passes its obligation, standard number and form
 * class, and all but attribute accuracy add their one item as a child. Attribute accuracy also
 * passes a tag; its report and assessment list come from AccuracyReportDlg.
 */
#include "DataQualityReports.h"

namespace tarnwick {

TAttributeAccuracyDlgSection::TAttributeAccuracyDlgSection()
    : AccuracyReportDlg({.TagName = "Attribute_Accuracy", .Obligation = MandatoryIfApplicable,
                         .StandardNumber = " 2.1 ", .FormClass = "TFrmAttributeAccuracy"})
{
}

TLogicalConsistencyReportDlgSection::TLogicalConsistencyReportDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.2 ", .FormClass = "TFrmLogicalConsistencyReport"})
{
    Children.Add<TLogicalConsistencyReportItem>();
}

TCompletenessReportDlgSection::TCompletenessReportDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.3 ", .FormClass = "TFrmCompletenessReport"})
{
    Children.Add<TCompletenessReportItem>();
}

// Cloud cover passes no obligation, unlike the three sheets above.
TCloudCoverDlgSection::TCloudCoverDlgSection()
    : TMetaDlgSection({.StandardNumber = " 2.6 ", .FormClass = "TFrmCloudCover"})
{
    Children.Add<TCloudCoverItem>();
}

} // namespace tarnwick
