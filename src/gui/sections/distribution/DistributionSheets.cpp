/*
 * Lists the distribution section's sheets for the catalog in two tables. The first pairs five
 * sheet types that have their own classes with their registered names. The second describes
 * thirteen sheets as data alone, each with one edit, memo or selection control. Two of those
 * sheets offer fixed lists, of offline media and of recording formats. distributionSheets passes
 * both tables on as one SectionSheets.
 */
#include "DistributionSheets.h"

#include "FrmDialupInstructions.h"
#include "FrmDigitalTransferInformation.h"
#include "FrmDistributionTimePer.h"
#include "FrmNetworkAddress.h"
#include "FrmRecordingCapacity.h"
#include "sheets/SingleControlSheet.h"

#include <array>

namespace tarnwick {

namespace {

constexpr std::array distributionClasses{
    sheetClass<TFrmDigitalTransferInformation>("TFrmDigitalTransferInformation"),
    sheetClass<TFrmDistributionTimePer>("TFrmDistributionTimePer"),
    sheetClass<TFrmNetworkAddress>("TFrmNetworkAddress"),
    sheetClass<TFrmDialupInstructions>("TFrmDialupInstructions"),
    sheetClass<TFrmRecordingCapacity>("TFrmRecordingCapacity"),
};

using Control = SingleControlDesign::Control;

// The array sizes must match the string counts: 7 here and 6 below. A list with fewer strings
// still compiles, leaving null entries at the end, while a list with more strings fails to
// compile.
constexpr std::array<const char *, 7> offlineMedia{
    "CD-ROM", "3-1/2 inch floppy disk", "5-1/4 inch floppy disk", "9-track tape", "4 mm cartridge tape",
    "8 mm cartridge tape", "1/4 inch cartridge tape"};

constexpr std::array<const char *, 6> recordingFormats{
    "cpio", "tar", "High Sierra", "ISO 9660", "ISO 9660 with Rock Ridge extensions",
    "ISO 9660 with Apple HFS extensions"};

// The two selection sheets pass nullptr for the hint and give their list in the slot after it.
constexpr std::array distributionSingleControls{
    SingleControlDesign{"TFrmResourceDescription", "Resource Description", "General", Control::Edit,
                        "EdtResourceDescription"},
    SingleControlDesign{"TFrmDistributionLiability", "Distribution Liability", "General", Control::Memo,
                        "MemDistributionLiability"},
    SingleControlDesign{"TFrmNonDigitalForm", "Non Digital Form", "General", Control::Memo, "MemNonDigitalForm"},
    SingleControlDesign{"TFrmFees", "Fees", "General", Control::Memo, "MemFees"},
    SingleControlDesign{"TFrmOrderingInstructions", "Ordering Instructions", "General", Control::Memo,
                        "MemOrderingInstructions"},
    SingleControlDesign{"TFrmTurnaround", "Turnaround", "General", Control::Memo, "MemTurnaround"},
    SingleControlDesign{"TFrmCustomOrderProcess", "Custom Order Process", "General", Control::Memo,
                        "MemCustomOrderProcess"},
    SingleControlDesign{"TFrmTechnicalPrerequisites", "Technical Prerequisites", "General", Control::Memo,
                        "MemTechnicalPrerequisites"},
    SingleControlDesign{"TFrmAccessInstructions", "Access Instructions", "General", Control::Memo,
                        "MemAccessInstructions"},
    SingleControlDesign{"TFrmOnlineComputerandOperatingSystem", "Online Computer and Operating System", "General",
                        Control::Memo, "MemOnlineComputerandOperatingSystem"},
    SingleControlDesign{"TFrmCompatibilityInformation", "Compatibility Information", "General", Control::Memo,
                        "MemCompatability"},
    SingleControlDesign{"TFrmOfflineMedia", "Offline Media", "General", Control::SelectionsOrOther,
                        "EdtOfflineMedia", nullptr, offlineMedia},
    SingleControlDesign{"TFrmRecordingFormat", "Recording Format", "General", Control::SelectionsOrOther,
                        "EdtRecordingFormat", nullptr, recordingFormats},
};

} // namespace

// The classed sheets come first and the single-control sheets second.
SectionSheets distributionSheets()
{
    return {distributionClasses, distributionSingleControls};
}

} // namespace tarnwick
