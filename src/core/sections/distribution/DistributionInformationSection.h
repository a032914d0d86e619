#pragma once

#include "RecordListSection.h"
#include "StandardOrderProcess.h"
#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "sections/identification/Contact.h"
#include "sections/identification/TimePeriod.h"

namespace tarnwick {

// The distributor's contact.
class TDistributerDlgSection : public TContactInfoDlg {
public:
    TDistributerDlgSection();
};
struct TDistributerSection : DeclaredElement<TDistributerSection, TMetaSection, TDistributerDlgSection> {
    static constexpr MetaTraits traits{.TagName = "Distributor", .Obligation = Mandatory};
};

using TResourceDescriptionItem
    = MetaLeaf<TMetaItem, "Resource_Description", "EdtResourceDescription", MandatoryIfApplicable>;
using TResourceDescriptionDlgSection
    = SingleChildDlgSection<TResourceDescriptionItem, " 6.2 ", "TFrmResourceDescription", MandatoryIfApplicable>;

using TDistributionLiabilityMemoItem
    = MetaLeaf<TMetaMemoItem, "Distribution_Liability", "MemDistributionLiability", Mandatory>;
using TDistributionLiabilityDlgSection
    = SingleChildDlgSection<TDistributionLiabilityMemoItem, " 6.3 ", "TFrmDistributionLiability", Mandatory>;

using TCustomerOrderProcessMemoItem
    = MetaLeaf<TMetaMemoItem, "Custom_Order_Process", "MemCustomOrderProcess", MandatoryIfApplicable>;
using TCustomOrderProcessDlgSection
    = SingleChildDlgSection<TCustomerOrderProcessMemoItem, " 6.5 ", "TFrmCustomOrderProcess", MandatoryIfApplicable>;

using TTechnicalPrerequisitesMemoItem = MetaLeaf<TMetaMemoItem, "Technical_Prerequisites", "MemTechnicalPrerequisites">;
using TTechnicalPrerequisitesDlgSection
    = SingleChildDlgSection<TTechnicalPrerequisitesMemoItem, " 6.6 ", "TFrmTechnicalPrerequisites">;

using TAvailableTimePeriodDlgSection
    = SingleChildDlgSection<TTimeInfoSection, " 6.7 ", "TFrmDistributionTimePer", Mandatory>;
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
    bool headsItsPartAtTheMargin() const override { return true; }

private:
    void writeRecords(MetaTextWriter &file, WriteMode mode);
};

} // namespace tarnwick
