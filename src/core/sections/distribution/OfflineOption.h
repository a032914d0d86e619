/*
 * Declares the offline option's elements: its media, its recording capacity, a list of recording
 * formats and a compatibility memo. Each is composed from declared-element templates whose
 * arguments give the tag, control name, standard number and obligation. In the recording format
 * list, each record is a sheet that holds a single item. That list's line lookup is the only
 * behaviour declared here.
 */
#pragma once

#include "RecordListSection.h"
#include "model/SingleColumnGridSection.h"
#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

using TOfflineMediaItem = MetaLeaf<TMetaItem, "Offline_Media", "EdtOfflineMedia", Mandatory>;
using TOfflineMediaDlgSection
    = SingleChildDlgSection<TOfflineMediaItem, " 6.4.2.2.2.1 ", "TFrmOfflineMedia", Mandatory>;

using TRecordingDensityItem = MetaLeaf<TMetaItem, "Recording_Density", "", Mandatory>;
using TRecordingDensitySection = SingleColumnGridRow<TRecordingDensityItem>;
using TRecordingDensityDynamicGridSection
    = SingleColumnGridSection<TRecordingDensitySection, "Recording_Density", "CtrlGridRecordingDensity">;
using TRecordingDensityUnitsItem = MetaLeaf<TMetaItem, "Recording_Density_Units", "EdtDensityUnits", Mandatory>;
// The capacity pairs a grid of density values with a single units item and is wrapped in its own
// sheet below.
struct TRecordingCapacitySection : DeclaredElement<TRecordingCapacitySection, TMetaSection,
                                                   TRecordingDensityDynamicGridSection, TRecordingDensityUnitsItem> {
    static constexpr MetaTraits traits{.TagName = "Recording_Capacity", .Obligation = MandatoryIfApplicable};
};
using TRecordingCapacityDlgSection
    = SingleChildDlgSection<TRecordingCapacitySection, " 6.4.2.2.2.2 ", "TFrmRecordingCapacity", MandatoryIfApplicable>;

using TRecordingFormatItem = MetaLeaf<TMetaItem, "Recording_Format", "EdtRecordingFormat", Mandatory>;
// One recording format, edited in its own sheet.
using TRecordingFormatDlgSection
    = SingleChildDlgSection<TRecordingFormatItem, " 6.4.2.2.2.3 ", "TFrmRecordingFormat", Mandatory>;

// Each "Recording_Format" line is one record holding that format.
class TRecordingFormatDynamicSection : public RecordListSection {
public:
    // The list is Mandatory, each of its records is read from a "Recording_Format" line, and its
    // nodes are named from the "Recording Format " prefix.
    TRecordingFormatDynamicSection();

    // Stores the value of each line the base lookup places in a record into that record's first
    // item, then returns the list itself so that the next format line again passes through the
    // list.
    TMetaDObject *FindByLine(std::string_view line) override;
};

using TCompatibilityInformationMemoItem
    = MetaLeaf<TMetaMemoItem, "Compatibility_Information", "MemCompatability", MandatoryIfApplicable>;
using TCompatibilityInformationDlgSection
    = SingleChildDlgSection<TCompatibilityInformationMemoItem, " 6.4.2.2.2.4 ", "TFrmCompatibilityInformation",
                            MandatoryIfApplicable>;

// The order of the children fixes the childPath indexes the section tree uses: media 0, capacity
// 1, formats 2, compatibility 3.
struct TOffLineOptionSection
    : DeclaredElement<TOffLineOptionSection, TMetaSection, TOfflineMediaDlgSection, TRecordingCapacityDlgSection,
                      TRecordingFormatDynamicSection, TCompatibilityInformationDlgSection> {
    static constexpr MetaTraits traits{
        .TagName = "Offline_Option", .Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2 "};
};

} // namespace tarnwick
