#pragma once

#include "RecordListSection.h"
#include "StandardOrderProcess.h"
#include "model/DeclaredElement.h"

namespace tarnwick {

// The distributor's contact.
struct TDistributerSection : DeclaredElement<TDistributerSection, TMetaSection> {
    static constexpr MetaTraits traits{.TagName = "Distributor", .Obligation = Mandatory};
};

struct TResourceDescriptionItem : DeclaredElement<TResourceDescriptionItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Resource_Description", .ControlName = "EdtResourceDescription",
                                       .Obligation = MandatoryIfApplicable};
};
struct TResourceDescriptionDlgSection
    : DeclaredElement<TResourceDescriptionDlgSection, TMetaDlgSection, TResourceDescriptionItem> {
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable, .StandardNumber = " 6.2 ",
                                       .FormClass = "TFrmResourceDescription"};
};

struct TDistributionLiabilityMemoItem : DeclaredElement<TDistributionLiabilityMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Distribution_Liability", .ControlName = "MemDistributionLiability",
                                       .Obligation = Mandatory};
};
struct TDistributionLiabilityDlgSection
    : DeclaredElement<TDistributionLiabilityDlgSection, TMetaDlgSection, TDistributionLiabilityMemoItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 6.3 ",
                                       .FormClass = "TFrmDistributionLiability"};
};

struct TCustomerOrderProcessMemoItem : DeclaredElement<TCustomerOrderProcessMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Custom_Order_Process", .ControlName = "MemCustomOrderProcess",
                                       .Obligation = MandatoryIfApplicable};
};
struct TCustomOrderProcessDlgSection
    : DeclaredElement<TCustomOrderProcessDlgSection, TMetaDlgSection, TCustomerOrderProcessMemoItem> {
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable, .StandardNumber = " 6.5 ",
                                       .FormClass = "TFrmCustomOrderProcess"};
};

struct TTechnicalPrerequisitesMemoItem : DeclaredElement<TTechnicalPrerequisitesMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Technical_Prerequisites", .ControlName = "MemTechnicalPrerequisites"};
};
struct TTechnicalPrerequisitesDlgSection
    : DeclaredElement<TTechnicalPrerequisitesDlgSection, TMetaDlgSection, TTechnicalPrerequisitesMemoItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 6.6 ", .FormClass = "TFrmTechnicalPrerequisites"};
};

struct TAvailableTimePeriodDlgSection : DeclaredElement<TAvailableTimePeriodDlgSection, TMetaDlgSection> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 6.7 ",
                                       .FormClass = "TFrmDistributionTimePer"};
};
struct TAvailableTimePeriodSection
    : DeclaredElement<TAvailableTimePeriodSection, TMetaSection, TAvailableTimePeriodDlgSection> {
    static constexpr MetaTraits traits{.TagName = "Available_Time_Period"};
};

// One distribution record. It has no tag of its own: it begins at its
// "Distributor" line.
class TDistributionInformationRecordSection
    : public DeclaredElement<TDistributionInformationRecordSection, TMetaSection, TDistributerSection,
                             TResourceDescriptionDlgSection, TDistributionLiabilityDlgSection,
                             TStandardOrderProcessDynamicSection, TCustomOrderProcessDlgSection,
                             TTechnicalPrerequisitesDlgSection, TAvailableTimePeriodSection> {
public:
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable,
                                       .StandardNumber = "Distribution Information --"};

    // The record has read its "Distributor" line; a further one starts the next record.
    bool DistributorTaken = false;

    TMetaDObject *FindByLine(std::string_view line) override;
};

// The standard's section 6: one record per distributor.
class TDistributionInformationDynamicSection : public RecordListSection {
public:
    TDistributionInformationDynamicSection();

    // Every line goes to the last record; a "Distributor" line that record
    // has no place for starts a new one.
    TMetaDObject *FindByLine(std::string_view line) override;
    // One "Distribution_Information" heading per record, at the left margin,
    // as the standard repeats the section per distributor.
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

private:
    void writeRecords(MetaTextWriter &file, WriteMode mode);
};

} // namespace tarnwick
