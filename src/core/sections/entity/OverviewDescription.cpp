/*
 * Builds the overview description part. Each record holds one dialog section, and that sheet holds
 * the overview memo and a grid of detail citation rows; the dynamic section lists the records
 * under a repeated Overview_Description heading. Reading passes from list to record to sheet. The
 * record takes the first Entity_and_Attribute_Overview line itself, passes citation lines to the
 * sheet, and answers null for a second overview, so the list opens a new record. AddRecord answers
 * the new record's sheet rather than the record.
 */
#include "OverviewDescription.h"

#include "model/Text.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

namespace {
constexpr std::string_view overviewTag = "Entity_and_Attribute_Overview";
constexpr std::string_view detailCitationTag = "Entity_and_Attribute_Detail_Citation";
} // namespace

TOverViewDescriptionSection::TOverViewDescriptionSection()
    : TMetaSection({.Obligation = Mandatory})
{
    Children.Add<TEntityandAttributeDetailCitationItem>();
}

TOverViewDescriptionDynamicGridSection::TOverViewDescriptionDynamicGridSection()
    : TMetaDynamicGridSection({.ControlName = "CtrlGridEntityandAttributeDetailCitation", .Obligation = Mandatory})
{
}

TMetaDObject *TOverViewDescriptionDynamicGridSection::FindByLine(std::string_view line)
{
    // Only Entity_and_Attribute_Detail_Citation lines are matched, through readValueRecord.
    return readValueRecord(line, detailCitationTag);
}

TMetaDObject *TOverViewDescriptionDynamicGridSection::AddRecord(TMetaClass)
{
    // Each grid row is a section holding the single citation item, and the class argument is
    // ignored.
    return &Children.Add<TOverViewDescriptionSection>();
}

TOverViewDescriptionDlgSection::TOverViewDescriptionDlgSection()
    : TMetaDlgSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 5.2 ",
                       .FormClass = "TFrmOverViewDescription"})
{
    Children.Add<TEntityandAttributeOverviewMemoItem>();
    Children.Add<TOverViewDescriptionDynamicGridSection>();
}

TMetaDObject *TOverViewDescriptionDlgSection::FindByLine(std::string_view line)
{
    // Once this sheet has its overview, the next overview text opens the next
    // overview description; only the record knows which is the case.
    if (LineKey(line) == overviewTag)
        return nullptr;
    return TMetaDlgSection::FindByLine(line);
}

TMetaMemoItem &TOverViewDescriptionDlgSection::overview() const
{
    // Child 0 is the memo item added first in the constructor, and the cast depends on that order.
    return static_cast<TMetaMemoItem &>(*Children.Items(0));
}

TOverViewDescriptionRecordSection::TOverViewDescriptionRecordSection()
    : TMetaSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 5.2 "})
{
    Children.Add<TOverViewDescriptionDlgSection>();
}

TMetaDObject *TOverViewDescriptionRecordSection::FindByLine(std::string_view line)
{
    auto *sheet = static_cast<TOverViewDescriptionDlgSection *>(Children.Items(0));
    // A record whose sheet was removed has no child 0 and claims no line.
    if (!sheet)
        return nullptr;
    const auto key = LineKey(line);
    // Citation lines go to the sheet whatever FirstRecordClaimed says, so they keep filling the
    // last record.
    if (key == detailCitationTag)
        return sheet->FindByLine(line);
    // Any other tag, or an overview line after the first, is left to the list.
    if (key != overviewTag || FirstRecordClaimed)
        return nullptr;
    FirstRecordClaimed = true;
    auto &overview = sheet->overview();
    // The value is appended here because the sheet's own FindByLine refuses the overview tag.
    overview.AppendValue(LineValue(line));
    return &overview;
}

TOverViewDescriptionDynamicSection::TOverViewDescriptionDynamicSection()
    : HeadedRecordsSection({.TagName = "Overview_Description", .Obligation = MandatoryIfApplicable,
                            .StandardNumber = " 5.2 "},
                           overviewTag)
{
    // The record built with the section is kept as FirstRecord, and AddRecord creates each further
    // one.
    FirstRecord = &Children.Add<TOverViewDescriptionRecordSection>();
}

TMetaDObject *TOverViewDescriptionDynamicSection::AddRecord(TMetaClass)
{
    // Child 0 of the new record is its dialog section: it receives the tree nodes and is returned,
    // since the node shows it.
    auto &sheet = *Children.Add<TOverViewDescriptionRecordSection>().Children.Items(0);
    addRecordNodes(*this, sheet, nextRecordText(*this, "Overview Description "));
    return &sheet;
}

} // namespace tarnwick
