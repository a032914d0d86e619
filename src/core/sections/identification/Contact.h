#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"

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
using TAddressItem = MetaLeaf<TMetaMemoItem, "Address", "MemAddr">;
using TCityItem = MetaLeaf<TMetaItem, "City", "EdtAddrCity", Mandatory>;
using TStateItem = MetaLeaf<TMetaItem, "State_or_Province", "EdtAddrSt", Mandatory>;
using TPostalItem = MetaLeaf<TMetaItem, "Postal_Code", "EdtZipCode", Mandatory>;
using TCountryItem = MetaLeaf<TMetaItem, "Country", "EdtAddrCntry">;

class TContactAddressSection : public TMetaSection {
public:
    TContactAddressSection();
};

using TContactVoiceItem = MetaLeaf<TMetaItem, "Contact_Voice_Telephone", "EdtPhVoice", Mandatory>;
using TContactTDD_TTYItem = MetaLeaf<TMetaItem, "Contact_TDD/TTY_Telephone", "EdtPhTdd">;
using TContactFaxItem = MetaLeaf<TMetaItem, "Contact_Facsimile_Telephone", "EdtPhFax">;
using TContactEmailItem = MetaLeaf<TMetaItem, "Contact_Electronic_Mail_Address", "EdtPhEMail">;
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
