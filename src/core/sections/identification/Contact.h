#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"
#include "model/SingleColumnGridSection.h"

#include <vector>

namespace tarnwick {

// Contact_Information: the person or organization to ask, used by the point
// of contact, the metadata contact, a process step's contact and the
// distributor. The user supplies the tagged parent of the role and the
// dialog section's StandardNumber.
//
// The standard makes a contact either person-primary or
// organization-primary; both alternatives are kept as subtrees and the
// sheet decides which one holds the names.

using TPContactPersonItem = MetaLeaf<TMetaItem, "Contact_Person", "EdtPerPer", Mandatory>;
using TPContactOrganizationItem = MetaLeaf<TMetaItem, "Contact_Organization", "EdtPerOrg">;

class TContactPersonSection : public TMetaSection {
public:
    TContactPersonSection();
};

using TOContactOrganizationItem = MetaLeaf<TMetaItem, "Contact_Organization", "EdtOrgOrg", Mandatory>;
using TOContactPersonItem = MetaLeaf<TMetaItem, "Contact_Person", "EdtOrgPer">;

class TContactOrganizationSection : public TMetaSection {
public:
    TContactOrganizationSection();
};

using TContactPositionItem = MetaLeaf<TMetaItem, "Contact_Position", "EdtPosition">;

using TAddressTypeItem = MetaLeaf<TMetaItem, "Address_Type", "EdtAddrType", Mandatory>;
// The address lines of a contact. The standard repeats Address once per
// line, while a file may also give one Address whose text holds several
// lines; the item keeps which lines began an Address of their own, so that
// each comes back in the shape it was read in.
class TAddressItem : public MetaLeaf<TMetaMemoItem, "Address", "MemAddr"> {
public:
    // The lines after the first that begin an Address of their own.
    std::vector<std::size_t> ElementStarts;

    void Assign(const TMetaDObject &source) override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;
    void AppendValue(std::string_view text) override;
    void AppendContinuation(std::string_view text) override;

private:
    // An "Address:" line without text: the next line read begins its text.
    bool m_elementOpened = false;
};
using TCityItem = MetaLeaf<TMetaItem, "City", "EdtAddrCity", Mandatory>;
using TStateItem = MetaLeaf<TMetaItem, "State_or_Province", "EdtAddrSt", Mandatory>;
using TPostalItem = MetaLeaf<TMetaItem, "Postal_Code", "EdtZipCode", Mandatory>;
using TCountryItem = MetaLeaf<TMetaItem, "Country", "EdtAddrCntry">;

class TContactAddressSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Contact_Address";
    TContactAddressSection();
};

// A contact may give several addresses (mailing and physical, say); the
// first is built with the contact, each further "Contact_Address" line opens
// one more.
class TContactAddressDynamicSection : public TMetaDynamicSection {
public:
    TContactAddressDynamicSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

// Each telephone number and mail address is one line of its own, and a
// contact may give any number of each: the contact sheet edits them in grids.
using TContactVoiceItem = MetaLeaf<TMetaItem, "Contact_Voice_Telephone", "", Mandatory>;
using TContactVoiceSection = SingleColumnGridSection<SingleColumnGridRow<TContactVoiceItem>,
                                                     "Contact_Voice_Telephone", "CtrlGridPhVoice">;
using TContactTDD_TTYItem = MetaLeaf<TMetaItem, "Contact_TDD/TTY_Telephone", "", Mandatory>;
using TContactTDD_TTYSection = SingleColumnGridSection<SingleColumnGridRow<TContactTDD_TTYItem>,
                                                       "Contact_TDD/TTY_Telephone", "CtrlGridPhTdd", Optional>;
using TContactFaxItem = MetaLeaf<TMetaItem, "Contact_Facsimile_Telephone", "", Mandatory>;
using TContactFaxSection = SingleColumnGridSection<SingleColumnGridRow<TContactFaxItem>,
                                                   "Contact_Facsimile_Telephone", "CtrlGridPhFax", Optional>;
using TContactEmailItem = MetaLeaf<TMetaItem, "Contact_Electronic_Mail_Address", "", Mandatory>;
using TContactEmailSection = SingleColumnGridSection<SingleColumnGridRow<TContactEmailItem>,
                                                     "Contact_Electronic_Mail_Address", "CtrlGridPhEMail", Optional>;
using TContactHoursItem = MetaLeaf<TMetaItem, "Hours_of_Service", "EdtInstHours">;
using TContactInstructionsItem = MetaLeaf<TMetaMemoItem, "Contact_Instructions", "MemInstContactInst">;

class TContactInfoDlg : public TMetaDlgSection {
public:
    TContactInfoDlg();

    // A name in either alternative meets the standard's name requirement;
    // the alternatives alone never make the contact partial.
    bool UpdateFillState() override;
};

} // namespace tarnwick
