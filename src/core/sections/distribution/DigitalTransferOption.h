#pragma once

#include "OfflineOption.h"
#include "RecordListSection.h"
#include "model/SingleColumnGridSection.h"
#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

using TNetworkResourceNameItem = MetaLeaf<TMetaItem, "Network_Resource_Name", "", Mandatory>;
using TNetworkAddressSection = SingleColumnGridRow<TNetworkResourceNameItem>;
using TNetworkAddressDynamicGridSection
    = SingleColumnGridSection<TNetworkAddressSection, "Network_Resource_Name", "CtrlGridNetworkResourceName">;
struct TNetworkAddressDlgSection
    : DeclaredElement<TNetworkAddressDlgSection, TMetaDlgSection, TNetworkAddressDynamicGridSection> {
    static constexpr MetaTraits traits{.TagName = "Network_Address",
                                       .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1.1.1 ",
                                       .FormClass = "TFrmNetworkAddress"};
};

using TLowestBPSItem = MetaLeaf<TMetaItem, "Lowest_BPS", "EdtLowestBPS", Mandatory>;
using THighestBPSItem = MetaLeaf<TMetaItem, "Highest_BPS", "EdtHighestBPS", MandatoryIfApplicable>;
using TNumberDataBitsItem = MetaLeaf<TMetaItem, "Number_DataBits", "EdtNumberDataBits", Mandatory>;
using TNumberStopBitsItem = MetaLeaf<TMetaItem, "Number_StopBits", "EdtNumberStopBits", Mandatory>;
using TParityItem = MetaLeaf<TMetaItem, "Parity", "CmbParity", Mandatory>;
using TCompressionSupportItem
    = MetaLeaf<TMetaItem, "Compression_Support", "EdtCompressionSupport", MandatoryIfApplicable>;
using TDialupTelephoneItem = MetaLeaf<TMetaItem, "Dialup_Telephone", "", Mandatory>;
using TDialupTelephoneSection = SingleColumnGridRow<TDialupTelephoneItem>;
using TDialupTelephoneDynamicGridSection
    = SingleColumnGridSection<TDialupTelephoneSection, "Dialup_Telephone", "CtrlGridDialupTelephone">;
using TDialupFileNameItem = MetaLeaf<TMetaItem, "Dialup_File_Name", "", Mandatory>;
using TDialupFileNameSection = SingleColumnGridRow<TDialupFileNameItem>;
using TDialupFileNameDynamicGridSection
    = SingleColumnGridSection<TDialupFileNameSection, "Dialup_File_Name", "CtrlGridDialupFileName">;
struct TDialupInstructionsDlgSection
    : DeclaredElement<TDialupInstructionsDlgSection, TMetaDlgSection, TLowestBPSItem, THighestBPSItem,
                      TNumberDataBitsItem, TNumberStopBitsItem, TParityItem, TCompressionSupportItem,
                      TDialupTelephoneDynamicGridSection, TDialupFileNameDynamicGridSection> {
    static constexpr MetaTraits traits{.TagName = "Dialup_Instructions",
                                       .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1.1.2 ",
                                       .FormClass = "TFrmDialupInstructions"};
};

// One way to reach the computer: a network address or dialup instructions,
// chosen in the section tree.
class TComputerContactInformationRecordSection
    : public DeclaredElement<TComputerContactInformationRecordSection, TMetaSection, TNetworkAddressDlgSection,
                             TDialupInstructionsDlgSection> {
public:
    static constexpr MetaTraits traits{
        .TagName = "Computer_Contact_Information", .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.1.1 "};

    // Complete with its chosen branch; an unchosen branch counts for nothing.
    bool UpdateFillState() override;
};

class TComputerContactInformationDynamicSection : public RecordListSection {
public:
    TComputerContactInformationDynamicSection();
};

using TAccessInstructionsMemoItem = MetaLeaf<TMetaMemoItem, "Access_Instructions", "MemAccessInstructions">;
using TAccessInstructionsDlgSection
    = SingleChildDlgSection<TAccessInstructionsMemoItem, " 6.4.2.2.1.2 ", "TFrmAccessInstructions">;

struct TOnlineComputerandOperatingSystemMemoItem
    : DeclaredElement<TOnlineComputerandOperatingSystemMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Online_Computer_and_Operating_System",
                                       .ControlName = "MemOnlineComputerandOperatingSystem"};
};
struct TOnlineComputerandOperatingSystemDlgSection
    : DeclaredElement<TOnlineComputerandOperatingSystemDlgSection, TMetaDlgSection,
                      TOnlineComputerandOperatingSystemMemoItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 6.4.2.2.1.3 ",
                                       .FormClass = "TFrmOnlineComputerandOperatingSystem"};
};

struct TOnlineOptionSection
    : DeclaredElement<TOnlineOptionSection, TMetaSection, TComputerContactInformationDynamicSection,
                      TAccessInstructionsDlgSection, TOnlineComputerandOperatingSystemDlgSection> {
    static constexpr MetaTraits traits{
        .TagName = "Online_Option", .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.1 "};
};

// One way to obtain a digital form: online or offline, chosen in the section tree.
class TDigitalTransferOptionRecordSection : public DeclaredElement<TDigitalTransferOptionRecordSection, TMetaSection,
                                                                   TOnlineOptionSection, TOffLineOptionSection> {
public:
    static constexpr MetaTraits traits{
        .TagName = "Digital_Transfer_Option", .Obligation = Mandatory, .StandardNumber = " 6.4.2.2 "};

    // Read under the heading of the transfer option before it: the
    // standard's 1998 edition lets one Digital_Transfer_Option name several
    // options, and the project is written back in that shape.
    bool SharesHeading = false;

    // Complete when a chosen option is complete.
    bool UpdateFillState() override;

    // An option line after an option that holds values starts the next
    // transfer option, under this one's heading: each transfer option here
    // holds one of the two.
    void Assign(const TMetaDObject &source) override;
    TMetaDObject *FindByLine(std::string_view line) override;
    void WriteProject(MetaTextWriter &file, int level) override;
};

class TDigitalTransferOptionDynamicSection : public RecordListSection {
public:
    TDigitalTransferOptionDynamicSection();

    // Takes an option line that its last record refused into a new record.
    TMetaDObject *FindByLine(std::string_view line) override;
};

} // namespace tarnwick
