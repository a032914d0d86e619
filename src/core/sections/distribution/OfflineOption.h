#pragma once

#include "RecordListSection.h"
#include "SingleColumnGridSection.h"
#include "model/DeclaredElement.h"

namespace tarnwick {

struct TOfflineMediaItem : DeclaredElement<TOfflineMediaItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Offline_Media", .ControlName = "EdtOfflineMedia",
                                       .Obligation = Mandatory};
};
struct TOfflineMediaDlgSection : DeclaredElement<TOfflineMediaDlgSection, TMetaDlgSection, TOfflineMediaItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2.1 ",
                                       .FormClass = "TFrmOfflineMedia"};
};

struct TRecordingDensityItem : DeclaredElement<TRecordingDensityItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Density", .Obligation = Mandatory};
};
struct TRecordingDensitySection : DeclaredElement<TRecordingDensitySection, TMetaSection, TRecordingDensityItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory};
};
struct TRecordingDensityDynamicGridSection
    : SingleColumnGridSection<TRecordingDensityDynamicGridSection, TRecordingDensitySection, TRecordingDensityItem> {
    static constexpr MetaTraits traits{.ControlName = "CtrlGridRecordingDensity", .Obligation = Mandatory};
};
struct TRecordingDensityUnitsItem : DeclaredElement<TRecordingDensityUnitsItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Density_Units", .ControlName = "EdtDensityUnits",
                                       .Obligation = Mandatory};
};
struct TRecordingCapacitySection : DeclaredElement<TRecordingCapacitySection, TMetaSection,
                                                   TRecordingDensityDynamicGridSection, TRecordingDensityUnitsItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Capacity", .Obligation = MandatoryIfApplicable};
};
struct TRecordingCapacityDlgSection
    : DeclaredElement<TRecordingCapacityDlgSection, TMetaDlgSection, TRecordingCapacitySection> {
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable, .StandardNumber = " 6.4.2.2.2.2 ",
                                       .FormClass = "TFrmRecordingCapacity"};
};

struct TRecordingFormatItem : DeclaredElement<TRecordingFormatItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Format", .ControlName = "EdtRecordingFormat",
                                       .Obligation = Mandatory};
};
// One recording format, edited in its own sheet.
struct TRecordingFormatDlgSection : DeclaredElement<TRecordingFormatDlgSection, TMetaDlgSection, TRecordingFormatItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2.3 ",
                                       .FormClass = "TFrmRecordingFormat"};
};

// Each "Recording_Format" line is one record holding that format.
class TRecordingFormatDynamicSection : public RecordListSection {
public:
    TRecordingFormatDynamicSection();

    TMetaDObject *FindByLine(std::string_view line) override;
};

struct TCompatibilityInformationMemoItem : DeclaredElement<TCompatibilityInformationMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Compatibility_Information", .ControlName = "MemCompatability",
                                       .Obligation = MandatoryIfApplicable};
};
struct TCompatibilityInformationDlgSection
    : DeclaredElement<TCompatibilityInformationDlgSection, TMetaDlgSection, TCompatibilityInformationMemoItem> {
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable, .StandardNumber = " 6.4.2.2.2.4 ",
                                       .FormClass = "TFrmCompatibilityInformation"};
};

struct TOffLineOptionSection
    : DeclaredElement<TOffLineOptionSection, TMetaSection, TOfflineMediaDlgSection, TRecordingCapacityDlgSection,
                      TRecordingFormatDynamicSection, TCompatibilityInformationDlgSection> {
    static constexpr MetaTraits traits{.TagName = "Offline_Option", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.2.2 "};
};

} // namespace tarnwick
