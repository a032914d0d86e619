#pragma once

#include "DigitalTransferInformation.h"
#include "DigitalTransferOption.h"
#include "RecordListSection.h"
#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

using TNonDigitalFormMemoItem = MetaLeaf<TMetaMemoItem, "Non-digital_Form", "MemNonDigitalForm", Mandatory>;
using TNonDigitalFormDlgSection
    = SingleChildDlgSection<TNonDigitalFormMemoItem, " 6.4.1 ", "TFrmNonDigitalForm", Mandatory>;

using TFeesMemoItem = MetaLeaf<TMetaMemoItem, "Fees", "MemFees", Mandatory>;
using TFeesDlgSection = SingleChildDlgSection<TFeesMemoItem, " 6.4.3 ", "TFrmFees", Mandatory>;

using TOrderingInstructionsMemoItem = MetaLeaf<TMetaMemoItem, "Ordering_Instructions", "MemOrderingInstructions">;
using TOrderingInstructionsDlgSection
    = SingleChildDlgSection<TOrderingInstructionsMemoItem, " 6.4.4 ", "TFrmOrderingInstructions">;

using TTurnaroundMemoItem = MetaLeaf<TMetaMemoItem, "Turnaround", "MemTurnaround">;
using TTurnaroundDlgSection = SingleChildDlgSection<TTurnaroundMemoItem, " 6.4.5 ", "TFrmTurnaround">;

// One digital form: its format and the ways it is transferred.
struct TDigitalFormRecordSection
    : DeclaredElement<TDigitalFormRecordSection, TMetaSection, TDigitalTransferInformationDlgSection,
                      TDigitalTransferOptionDynamicSection> {
    static constexpr MetaTraits traits{.TagName = "Digital_Form", .Obligation = Mandatory, .StandardNumber = " 6.4.2 "};
};

// The digital forms of a standard order process; the alternative to its non-digital form.
class TDigitalFormDynamicSection : public RecordListSection {
public:
    TDigitalFormDynamicSection();
};

// One standard order process: the data offered in a non-digital form or as
// digital forms (chosen in the section tree), with its fees.
class TStandardOrderProcessRecordSection
    : public DeclaredElement<TStandardOrderProcessRecordSection, TMetaSection, TNonDigitalFormDlgSection,
                             TDigitalFormDynamicSection, TFeesDlgSection, TOrderingInstructionsDlgSection,
                             TTurnaroundDlgSection> {
public:
    static constexpr MetaTraits traits{
        .TagName = "Standard_Order_Process", .Obligation = MandatoryIfApplicable, .StandardNumber = " 6.4 "};

    // Complete when the chosen form is complete and the fees are filled.
    bool UpdateFillState() override;
};

class TStandardOrderProcessDynamicSection : public RecordListSection {
public:
    TStandardOrderProcessDynamicSection();
};

} // namespace tarnwick
