#include "Contact.h"

#include "model/Text.h"

namespace tarnwick {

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
    FirstRecord = AddRecord();
}

TMetaDObject *TContactAddressDynamicSection::FindByLine(std::string_view line)
{
    return LineKey(line) == TContactAddressSection::Tag ? ClaimRecord() : nullptr;
}

TMetaDObject *TContactAddressDynamicSection::AddRecord(TMetaClass)
{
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
    FillState = fsEmpty;
    bool named = false;
    bool complete = true;
    int index = 0;
    for (const auto &child : Children) {
        const bool childComplete = child->UpdateFillState();
        if (index++ < alternativeCount) {
            named = named || childComplete;
            continue;
        }
        if (child->Obligation != Mandatory)
            continue;
        if (childComplete || child->FillState == fsPartial)
            FillState = fsPartial;
        complete = complete && childComplete;
    }
    if (!named || !complete)
        return false;
    FillState = fsComplete;
    return Active;
}

} // namespace tarnwick
