#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"
#include "workspace/TreeRecordList.h"

namespace tarnwick {

// The children of Identification_Information that are not subtrees of their
// own: the wrappers that name the role of a citation, time period or contact,
// and the small sheets.

// The data set's own citation.
class TCitationSection : public TMetaSection {
public:
    TCitationSection();
};

using TAbstractItem = MetaLeaf<TMetaMemoItem, "Abstract", "MemAbstract", Mandatory>;
using TPurposeItem = MetaLeaf<TMetaMemoItem, "Purpose", "MemPurpose", Mandatory>;
using TSupplementalInformationItem = MetaLeaf<TMetaMemoItem, "Supplemental_Information", "MemSupplemental">;

class TDescriptionDlg : public TMetaDlgSection {
public:
    TDescriptionDlg();
};

using TCurrentnessRefItem = MetaLeaf<TMetaItem, "Currentness_Reference", "EdtCurrentness", Mandatory>;

// The time period sheet edits the period together with its currentness.
class TTimePerContentDlgSection : public TMetaDlgSection {
public:
    TTimePerContentDlgSection();
};

class TTimePerContentSection : public TMetaSection {
public:
    TTimePerContentSection();
};

using TProgressItem = MetaLeaf<TMetaItem, "Progress", "CmbProgress", Mandatory>;
using TMaintenanceandUpdateFrequencyItem =
    MetaLeaf<TMetaItem, "Maintenance_and_Update_Frequency", "CmbUpdate", Mandatory>;

class TStatusDlg : public TMetaDlgSection {
public:
    TStatusDlg();
};

// The constraints are mandatory, so their absence is stored as the text "None".
using TAConstraintItem = MetaLeaf<TMetaMemoItem, "Access_Constraints", "MemAConstraint", Mandatory>;

class TAConstraintDlg : public TMetaDlgSection {
public:
    TAConstraintDlg();
};

using TUConstraintItem = MetaLeaf<TMetaMemoItem, "Use_Constraints", "MemUConstraint", Mandatory>;

class TUConstraintDlg : public TMetaDlgSection {
public:
    TUConstraintDlg();
};

class TPointOfContactSection : public TMetaSection {
public:
    TPointOfContactSection();
};

using TDataSetCreditItem = MetaLeaf<TMetaMemoItem, "Data_Set_Credit", "MemSetCredit", Mandatory>;

class TDataSetCreditDlg : public TMetaDlgSection {
public:
    TDataSetCreditDlg();
};

using TSecurityHandlingDescriptionItem =
    MetaLeaf<TMetaMemoItem, "Security_Handling_Description", "MemSecurityDescript", Mandatory>;
using TSecurityClassificationItem = MetaLeaf<TMetaItem, "Security_Classification", "CmbSecurityClass", Mandatory>;
using TSecurityClassificationSystemItem =
    MetaLeaf<TMetaItem, "Security_Classification_System", "EdtSecurityClassSystem", Mandatory>;

class TSecurityDlg : public TMetaDlgSection {
public:
    TSecurityDlg();
};

using TNativeItem = MetaLeaf<TMetaMemoItem, "Native_Data_Set_Environment", "MemNative", Mandatory>;

class TNativeDlg : public TMetaDlgSection {
public:
    TNativeDlg();
};

// One cross reference: the citation of a related work.
class TCrossReferenceSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Cross_Reference";
    TCrossReferenceSection();
};

// The standard lets a data set name any number of related works.
class TCrossReferenceDynamicSection : public TreeRecordList {
public:
    TCrossReferenceDynamicSection();
};

} // namespace tarnwick
