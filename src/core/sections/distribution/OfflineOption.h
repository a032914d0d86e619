#pragma once

#include "RecordListSection.h"
#include "SingleColumnGridSection.h"
#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

using TOfflineMediaItem = MetaLeaf<TMetaItem, "Offline_Media", "EdtOfflineMedia", Mandatory>;
struct TOfflineMediaDlgSection : DeclaredElement<TOfflineMediaDlgSection, TMetaDlgSection, TOfflineMediaItem> {
    static constexpr MetaTraits traits{
        .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2.1 ", .FormClass = "TFrmOfflineMedia"};
};

using TRecordingDensityItem = MetaLeaf<TMetaItem, "Recording_Density", "", Mandatory>;
struct TRecordingDensitySection : DeclaredElement<TRecordingDensitySection, TMetaSection, TRecordingDensityItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory};
};
using TRecordingDensityDynamicGridSection
    = SingleColumnGridSection<TRecordingDensitySection, "Recording_Density", "CtrlGridRecordingDensity">;
using TRecordingDensityUnitsItem = MetaLeaf<TMetaItem, "Recording_Density_Units", "EdtDensityUnits", Mandatory>;
struct TRecordingCapacitySection : DeclaredElement<TRecordingCapacitySection, TMetaSection,
                                                   TRecordingDensityDynamicGridSection, TRecordingDensityUnitsItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Capacity", .Obligation = MandatoryIfApplicable};
};
struct TRecordingCapacityDlgSection
    : DeclaredElement<TRecordingCapacityDlgSection, TMetaDlgSection, TRecordingCapacitySection> {
    static constexpr MetaTraits traits{
        .Obligation = MandatoryIfApplicable, .StandardNumber = " 6.4.2.2.2.2 ", .FormClass = "TFrmRecordingCapacity"};
};

using TRecordingFormatItem = MetaLeaf<TMetaItem, "Recording_Format", "EdtRecordingFormat", Mandatory>;
// One recording format, edited in its own sheet.
struct TRecordingFormatDlgSection : DeclaredElement<TRecordingFormatDlgSection, TMetaDlgSection, TRecordingFormatItem> {
    static constexpr MetaTraits traits{
        .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2.3 ", .FormClass = "TFrmRecordingFormat"};
};

// Each "Recording_Format" line is one record holding that format.
class TRecordingFormatDynamicSection : public RecordListSection {
public:
    TRecordingFormatDynamicSection();

    TMetaDObject *FindByLine(std::string_view line) override;
};

using TCompatibilityInformationMemoItem
    = MetaLeaf<TMetaMemoItem, "Compatibility_Information", "MemCompatability", MandatoryIfApplicable>;
struct TCompatibilityInformationDlgSection
    : DeclaredElement<TCompatibilityInformationDlgSection, TMetaDlgSection, TCompatibilityInformationMemoItem> {
    static constexpr MetaTraits traits{.Obligation = MandatoryIfApplicable,
                                       .StandardNumber = " 6.4.2.2.2.4 ",
                                       .FormClass = "TFrmCompatibilityInformation"};
};

struct TOffLineOptionSection
    : DeclaredElement<TOffLineOptionSection, TMetaSection, TOfflineMediaDlgSection, TRecordingCapacityDlgSection,
                      TRecordingFormatDynamicSection, TCompatibilityInformationDlgSection> {
    static constexpr MetaTraits traits{
        .TagName = "Offline_Option", .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2 "};
};

} // namespace tarnwick
