#pragma once

#include "OfflineOption.h"
#include "RecordListSection.h"
#include "SingleColumnGridSection.h"
#include "model/DeclaredElement.h"

namespace tarnwick {

struct TNetworkResourceNameItem : DeclaredElement<TNetworkResourceNameItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Network_Resource_Name", .Obligation = Mandatory};
};
struct TNetworkAddressSection : DeclaredElement<TNetworkAddressSection, TMetaSection, TNetworkResourceNameItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory};
};
struct TNetworkAddressDynamicGridSection
    : SingleColumnGridSection<TNetworkAddressDynamicGridSection, TNetworkAddressSection, TNetworkResourceNameItem> {
    static constexpr MetaTraits traits{.ControlName = "CtrlGridNetworkResourceName", .Obligation = Mandatory};
};
struct TNetworkAddressDlgSection
    : DeclaredElement<TNetworkAddressDlgSection, TMetaDlgSection, TNetworkAddressDynamicGridSection> {
    static constexpr MetaTraits traits{.TagName = "Network_Address", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1.1.1 ", .FormClass = "TFrmNetworkAddress"};
};

struct TLowestBPSItem : DeclaredElement<TLowestBPSItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Lowest_BPS", .ControlName = "EdtLowestBPS", .Obligation = Mandatory};
};
struct THighestBPSItem : DeclaredElement<THighestBPSItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Highest_BPS", .ControlName = "EdtHighestBPS",
                                       .Obligation = MandatoryIfApplicable};
};
struct TNumberDataBitsItem : DeclaredElement<TNumberDataBitsItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Number_DataBits", .ControlName = "EdtNumberDataBits",
                                       .Obligation = Mandatory};
};
struct TNumberStopBitsItem : DeclaredElement<TNumberStopBitsItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Number_StopBits", .ControlName = "EdtNumberStopBits",
                                       .Obligation = Mandatory};
};
struct TParityItem : DeclaredElement<TParityItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Parity", .ControlName = "CmbParity", .Obligation = Mandatory};
};
struct TCompressionSupportItem : DeclaredElement<TCompressionSupportItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Compression_Support", .ControlName = "EdtCompressionSupport",
                                       .Obligation = MandatoryIfApplicable};
};
struct TDialupTelephoneItem : DeclaredElement<TDialupTelephoneItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Dialup_Telephone", .Obligation = Mandatory};
};
struct TDialupTelephoneSection : DeclaredElement<TDialupTelephoneSection, TMetaSection, TDialupTelephoneItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory};
};
struct TDialupTelephoneDynamicGridSection
    : SingleColumnGridSection<TDialupTelephoneDynamicGridSection, TDialupTelephoneSection, TDialupTelephoneItem> {
    static constexpr MetaTraits traits{.ControlName = "CtrlGridDialupTelephone", .Obligation = Mandatory};
};
struct TDialupFileNameItem : DeclaredElement<TDialupFileNameItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Dialup_File_Name", .Obligation = Mandatory};
};
struct TDialupFileNameSection : DeclaredElement<TDialupFileNameSection, TMetaSection, TDialupFileNameItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory};
};
struct TDialupFileNameDynamicGridSection
    : SingleColumnGridSection<TDialupFileNameDynamicGridSection, TDialupFileNameSection, TDialupFileNameItem> {
    static constexpr MetaTraits traits{.ControlName = "CtrlGridDialupFileName", .Obligation = Mandatory};
};
struct TDialupInstructionsDlgSection
    : DeclaredElement<TDialupInstructionsDlgSection, TMetaDlgSection, TLowestBPSItem, THighestBPSItem,
                      TNumberDataBitsItem, TNumberStopBitsItem, TParityItem, TCompressionSupportItem,
                      TDialupTelephoneDynamicGridSection, TDialupFileNameDynamicGridSection> {
    static constexpr MetaTraits traits{.TagName = "Dialup_Instructions", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1.1.2 ", .FormClass = "TFrmDialupInstructions"};
};

// One way to reach the computer: a network address or dialup instructions,
// chosen in the section tree.
class TComputerContactInformationRecordSection
    : public DeclaredElement<TComputerContactInformationRecordSection, TMetaSection, TNetworkAddressDlgSection,
                             TDialupInstructionsDlgSection> {
public:
    static constexpr MetaTraits traits{.TagName = "Computer_Contact_Information", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1.1 "};

    // Complete with its chosen branch; an unchosen branch counts for nothing.
    bool UpdateFillState() override;
};

class TComputerContactInformationDynamicSection : public RecordListSection {
public:
    TComputerContactInformationDynamicSection();
};

struct TAccessInstructionsMemoItem : DeclaredElement<TAccessInstructionsMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Access_Instructions", .ControlName = "MemAccessInstructions"};
};
struct TAccessInstructionsDlgSection
    : DeclaredElement<TAccessInstructionsDlgSection, TMetaDlgSection, TAccessInstructionsMemoItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 6.4.2.2.1.2 ", .FormClass = "TFrmAccessInstructions"};
};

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
    static constexpr MetaTraits traits{.TagName = "Online_Option", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.1 "};
};

// One way to obtain a digital form: online or offline, chosen in the section tree.
class TDigitalTransferOptionRecordSection
    : public DeclaredElement<TDigitalTransferOptionRecordSection, TMetaSection, TOnlineOptionSection,
                             TOffLineOptionSection> {
public:
    static constexpr MetaTraits traits{.TagName = "Digital_Transfer_Option", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2 "};

    // Complete when a chosen option is complete.
    bool UpdateFillState() override;
};

class TDigitalTransferOptionDynamicSection : public RecordListSection {
public:
    TDigitalTransferOptionDynamicSection();
};

} // namespace tarnwick
