/*
 * Constructors of a lineage source's sheets and of the source record. Citation and time period
 * each sit under their own tagged wrapper section, while the other parts add one item to their
 * sheet. The record adds its six parts in a fixed order that the section tree's child paths rely
 * on.
 */
#include "SourceInformation.h"

#include "sections/identification/TimePeriod.h"

namespace tarnwick {

// Uses the citation sheet's setup with form class "TFrmIDCitation", then replaces the standard
// number and adds the larger works section.
TDataQualitySourceCitationDlgSection::TDataQualitySourceCitationDlgSection()
    : TCitationInfoDlg("TFrmIDCitation")
{
    StandardNumber = " 2.5.1.1 ";
    Children.Add<TLargerWorksSection>();
}

TDataQualitySourceCitationSection::TDataQualitySourceCitationSection()
    : TMetaSection({.TagName = "Source_Citation"})
{
    Children.Add<TDataQualitySourceCitationDlgSection>();
}

TSourceScaleDenominatorDlgSection::TSourceScaleDenominatorDlgSection()
    : TMetaDlgSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 2.5.1.2 ",
                       .FormClass = "TFrmSourceScaleDenominator"})
{
    Children.Add<TSourceScaleDenominatorItem>();
}

TTypeSourceMediaDlgSection::TTypeSourceMediaDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.1.3 ", .FormClass = "TFrmTypeSourceMedia"})
{
    Children.Add<TTypeSourceMediaItem>();
}

TSourceTimePeriodofContentDlgSection::TSourceTimePeriodofContentDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.1.4 ", .FormClass = "TFrmTimePeriod"})
{
    Children.Add<TTimeInfoSection>();
    // Inside this class, TCurrentnessRefItem finds the nested alias before any outer one, so the
    // item written carries the Source_Currentness_Reference tag.
    Children.Add<TCurrentnessRefItem>();
}

TSourceTimePeriodofContentSection::TSourceTimePeriodofContentSection()
    : TMetaSection({.TagName = "Source_Time_Period_of_Content"})
{
    // The Source_Time_Period_of_Content wrapper is why the tree reaches this sheet by {3, 0}.
    Children.Add<TSourceTimePeriodofContentDlgSection>();
}

TSourceCitationAbbreviationDlgSection::TSourceCitationAbbreviationDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.1.5 ",
                       .FormClass = "TFrmSourceCitationAbbreviation"})
{
    Children.Add<TSourceCitationAbbreviationItem>();
}

TSourceContributionDlgSection::TSourceContributionDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.1.6 ", .FormClass = "TFrmSourceContribution"})
{
    Children.Add<TSourceContributionItem>();
}

// Gives no obligation, while the source list and every part except the citation wrapper pass one.
TSourceInformationRecordSection::TSourceInformationRecordSection()
    : TMetaSection({.TagName = Tag, .StandardNumber = " 2.5.1 "})
{
    // Indices 0 to 5 here match the tree rows {0, 0}, {1}, {2}, {3, 0}, {4} and {5}; moving an add
    // moves the row it shows.
    Children.Add<TDataQualitySourceCitationSection>();
    Children.Add<TSourceScaleDenominatorDlgSection>();
    Children.Add<TTypeSourceMediaDlgSection>();
    Children.Add<TSourceTimePeriodofContentSection>();
    Children.Add<TSourceCitationAbbreviationDlgSection>();
    Children.Add<TSourceContributionDlgSection>();
}

} // namespace tarnwick
