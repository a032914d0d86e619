/*
 * Builds the contact sheet and gives the Address item its read and write shape. While reading,
 * AppendValue and AppendContinuation record in ElementStarts the line index where each further
 * Address begins. WriteProject then uses those starts to write each Address back as a single item
 * line or as a heading with memo lines. The contact sheet keeps the person-primary and
 * organization-primary subtrees as its first two children, and its fill state lets either one
 * supply the name.
 */
#include "Contact.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

void TAddressItem::Assign(const TMetaDObject &source)
{
    TMetaMemoItem::Assign(source);
    // Only another TAddressItem carries element starts; from any other source the existing
    // ElementStarts is kept.
    if (const auto *address = dynamic_cast<const TAddressItem *>(&source))
        ElementStarts = address->ElementStarts;
}

void TAddressItem::WriteMetadata(MetaTextWriter &file, int level)
{
    // Metadata uses the project form but is written only when the item is active.
    if (Active)
        WriteProject(file, level);
}

// Each Address as it was read: a line of its own, or a heading with its
// lines below it.
void TAddressItem::WriteProject(MetaTextWriter &file, int level)
{
    Level = level + 1;
    std::size_t begin = 0;
    while (begin < Lines.size()) {
        const auto next = std::find_if(ElementStarts.begin(), ElementStarts.end(),
                                       [begin](std::size_t start) { return start > begin; });
        // The min keeps a recorded start past the end of Lines from reading beyond it.
        const auto end = next == ElementStarts.end() ? Lines.size() : std::min(*next, Lines.size());
        if (end - begin == 1) {
            file.writeItem(Level, TagName, Lines[begin]);
        } else {
            file.writeHeader(Level, TagName);
            for (auto line = begin; line < end; ++line)
                file.writeMemoLine(Level + 1, Lines[line]);
        }
        begin = end;
    }
}

void TAddressItem::AppendValue(std::string_view text)
{
    // An empty value stands for an "Address:" line with nothing after it, and its text then
    // arrives by continuation.
    m_elementOpened = text.empty();
    // A non-empty value begins a new Address unless it is the first line, which needs no recorded
    // start.
    if (!text.empty() && !Lines.empty())
        ElementStarts.push_back(Lines.size());
    TMetaMemoItem::AppendValue(text);
}

void TAddressItem::AppendContinuation(std::string_view text)
{
    // The first non-blank continuation after an empty Address line is where that Address begins;
    // blank continuations do not start it.
    if (m_elementOpened && !trimmed(text).empty()) {
        m_elementOpened = false;
        if (!Lines.empty())
            ElementStarts.push_back(Lines.size());
    }
    // More lines of the same Address: not AppendValue, which begins one.
    TMetaMemoItem::AppendValue(trimmed(text));
}

namespace {
// The person-primary and organization-primary subtrees lead the children.
constexpr int alternativeCount = 2;
} // namespace

TContactPersonSection::TContactPersonSection()
    : TMetaSection({.TagName = "Contact_Person_Primary"})
{
    Children.Add<TPContactPersonItem>();
    Children.Add<TPContactOrganizationItem>();
}

TContactOrganizationSection::TContactOrganizationSection()
    : TMetaSection({.TagName = "Contact_Organization_Primary"})
{
    Children.Add<TOContactOrganizationItem>();
    Children.Add<TOContactPersonItem>();
}

TContactAddressSection::TContactAddressSection()
    : TMetaSection({.TagName = Tag, .Obligation = Mandatory})
{
    Children.Add<TAddressTypeItem>();
    Children.Add<TAddressItem>();
    Children.Add<TCityItem>();
    Children.Add<TStateItem>();
    Children.Add<TPostalItem>();
    Children.Add<TCountryItem>();
}

TContactAddressDynamicSection::TContactAddressDynamicSection()
    : TMetaDynamicSection({.Obligation = Mandatory})
{
    // The first address record exists from construction and is kept as FirstRecord; further
    // "Contact_Address" lines go through ClaimRecord.
    FirstRecord = AddRecord();
}

TMetaDObject *TContactAddressDynamicSection::FindByLine(std::string_view line)
{
    return LineKey(line) == TContactAddressSection::Tag ? ClaimRecord() : nullptr;
}

TMetaDObject *TContactAddressDynamicSection::AddRecord(TMetaClass)
{
    // The class argument is ignored, and each record is a TContactAddressSection.
    return &Children.Add<TContactAddressSection>();
}

TContactInfoDlg::TContactInfoDlg()
    : TMetaDlgSection({.TagName = "Contact_Information", .Obligation = Mandatory, .FormClass = "TFrmPtContact"})
{
    Children.Add<TContactPersonSection>();
    Children.Add<TContactOrganizationSection>();
    Children.Add<TContactPositionItem>();
    Children.Add<TContactAddressDynamicSection>();
    Children.Add<TContactVoiceSection>();
    Children.Add<TContactTDD_TTYSection>();
    Children.Add<TContactFaxSection>();
    Children.Add<TContactEmailSection>();
    Children.Add<TContactHoursItem>();
    Children.Add<TContactInstructionsItem>();
}

bool TContactInfoDlg::UpdateFillState()
{
    // The state starts empty and becomes partial once any mandatory child after the alternatives
    // is complete or partial.
    FillState = fsEmpty;
    bool named = false;
    bool complete = true;
    int index = 0;
    for (const auto &child : Children) {
        const bool childComplete = child->UpdateFillState();
        // The first two children are the alternatives: a complete one sets named, and neither one
        // can make the contact partial.
        if (index++ < alternativeCount) {
            named = named || childComplete;
            continue;
        }
        // Children that are not mandatory never change the state or completeness.
        if (child->Obligation != Mandatory)
            continue;
        if (childComplete || child->FillState == fsPartial)
            FillState = fsPartial;
        complete = complete && childComplete;
    }
    // Example: a complete person subtree with a partial address gives fsPartial and false. With
    // everything complete but neither alternative complete, the contact is partial and false is
    // returned.
    if (!named || !complete)
        return false;
    FillState = fsComplete;
    return Active;
}

} // namespace tarnwick
