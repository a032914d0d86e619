/*
 * Builds the citation sheet and its parts. It has originator and online link lists that read one
 * record per matching line through readValueRecord, series and publication subsections, and plain
 * items. Three sheets share these children and differ by form class. The data set's own citation
 * adds a Larger_Work_Citation section holding a non-child citation sheet, which has no larger work
 * section of its own, so the nesting goes one level deep.
 */
#include "Citation.h"

namespace tarnwick {

TOriginatorSection::TOriginatorSection()
    : TMetaDynamicSection({.ControlName = "CtrlGridOriginator", .Obligation = Mandatory})
{
}

TMetaDObject *TOriginatorSection::FindByLine(std::string_view line)
{
    return readValueRecord(line, "Originator");
}

TMetaDObject *TOriginatorSection::AddRecord(TMetaClass)
{
    // Each originator record is the bare item, while an online link record is a section that wraps
    // its item.
    return &Children.Add<TOriginatorItem>();
}

TSeriesInfoSection::TSeriesInfoSection()
    : TMetaSection({.TagName = "Series_Information"})
{
    Children.Add<TSeriesNameItem>();
    Children.Add<TIssueIdItem>();
}

TPubInfoSection::TPubInfoSection()
    : TMetaSection({.TagName = "Publication_Information"})
{
    Children.Add<TPubPlaceItem>();
    Children.Add<TPublisherItem>();
}

// Built without traits, unlike the other sections in this file.
TOnlineLink_Section::TOnlineLink_Section()
{
    Children.Add<TOnlineLinkItem>();
}

TOnlineLinksSection::TOnlineLinksSection()
    : TMetaDynamicSection({.ControlName = "CtrlGridOnlineLink"})
{
}

TMetaDObject *TOnlineLinksSection::FindByLine(std::string_view line)
{
    return readValueRecord(line, "Online_Linkage");
}

TMetaDObject *TOnlineLinksSection::AddRecord(TMetaClass)
{
    return &Children.Add<TOnlineLink_Section>();
}

TCitationInfoDlg::TCitationInfoDlg()
    : TCitationInfoDlg("TFrmCitation")
{
}

TCitationInfoDlg::TCitationInfoDlg(std::string_view formClass)
    : TMetaDlgSection({.TagName = "Citation_Information", .Obligation = Mandatory, .FormClass = formClass})
{
    Children.Add<TOriginatorSection>();
    Children.Add<TPubDateItem>();
    Children.Add<TPubTimeItem>();
    Children.Add<TTitleItem>();
    Children.Add<TEditionItem>();
    Children.Add<TGeoSpatialPresentationFormItem>();
    Children.Add<TSeriesInfoSection>();
    Children.Add<TPubInfoSection>();
    Children.Add<TOtherCitDetailItem>();
    Children.Add<TOnlineLinksSection>();
}

TNonChildCitationInfoDlg::TNonChildCitationInfoDlg()
    : TCitationInfoDlg("TFrmNonMDICitation")
{
}

TLargerWorksSection::TLargerWorksSection()
    : TMetaSection({.TagName = "Larger_Work_Citation"})
{
    // The larger work's sheet is a TNonChildCitationInfoDlg, which adds no larger work section, so
    // the nesting stops here.
    Children.Add<TNonChildCitationInfoDlg>();
}

TIDCitationInfoDlg::TIDCitationInfoDlg()
    : TCitationInfoDlg("TFrmIDCitation")
{
    // Added after the base children, so it is the last child of the data set's citation.
    Children.Add<TLargerWorksSection>();
}

} // namespace tarnwick
