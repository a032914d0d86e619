/*
 * Lists the data quality section's sheets for the catalog in two tables. The first pairs each
 * sheet type that has its own class with the name it is registered under. The second describes, as
 * data alone, the sheets that hold one memo, edit or grid control each. dataQualitySheets passes
 * both tables on as one SectionSheets.
 */
#include "DataQualitySheets.h"

#include "FrmAttributeAccuracy.h"
#include "FrmProcessDateTime.h"
#include "FrmTypeSourceMedia.h"
#include "sheets/SingleControlSheet.h"

#include <array>

namespace tarnwick {

namespace {

// Each entry pairs a sheet type with a string repeating that type's name. A sheet with its own
// class needs both its header above and an entry here.
constexpr std::array dataQualityClasses{
    sheetClass<TFrmAttributeAccuracy>("TFrmAttributeAccuracy"),
    sheetClass<TFrmHorizontalPositionalAccuracy>("TFrmHorizontalPositionalAccuracy"),
    sheetClass<TFrmVerticalPositionalAccuracy>("TFrmVerticalPositionalAccuracy"),
    sheetClass<TFrmTypeSourceMedia>("TFrmTypeSourceMedia"),
    sheetClass<TFrmProcessDateTime>("TFrmProcessDateTime"),
};

using Control = SingleControlDesign::Control;

// A single column titled "Abbreviation", 205 wide. Both grid sheets below share this design, and
// they share the control name ControlGridSourceCitationAbbreviation too.
constexpr std::array<SingleGridDesign::Column, 1> abbreviationColumns{{{"Abbreviation", 205}}};
// A process step names the sources it used and produced by their abbreviations.
constexpr SingleGridDesign abbreviationGrid{abbreviationColumns, "NewAbbreviationbtn", "RemoveAbbreviationbtn",
                                            "ClearAbbreviationbtn"};

// The texts are stored as typed; the hints only say what the standard expects.
constexpr std::array dataQualitySingleControls{
    SingleControlDesign{"TFrmLogicalConsistencyReport", "Logical Consistency Report", "General", Control::Memo,
                        "MemLogicalConsistencyReport"},
    SingleControlDesign{"TFrmCompletenessReport", "Completeness Report", "General", Control::Memo,
                        "MemCompletenessReport"},
    SingleControlDesign{"TFrmCloudCover", "Cloud Cover", "General", Control::Edit, "EdtCloudCover",
                        "Enter Integer from 0-100 or UNKNOWN"},
    SingleControlDesign{"TFrmSourceScaleDenominator", "Source Scale Denominator", "General", Control::Edit,
                        "EdtSourceScaleDenominator", "Enter Integer (i.e. 24000 for 1:24000-scale map)"},
    SingleControlDesign{"TFrmSourceCitationAbbreviation", "Source Citation Abbreviation", "General", Control::Edit,
                        "EdtSourceCitationAbbreviation"},
    SingleControlDesign{"TFrmSourceContribution", "Source Contribution", "General", Control::Memo,
                        "MemSourceContribution"},
    SingleControlDesign{"TFrmProcessDescription", "Process Description", "General", Control::Memo,
                        "MemProcessDescription"},
    SingleControlDesign{"TFrmSourceUsedCitationAbbreviation", "Source Used Citation Abbreviation", "General",
                        Control::Grid, "ControlGridSourceCitationAbbreviation", nullptr, {}, &abbreviationGrid},
    SingleControlDesign{"TFrmSourceProducedCitationAbbreviation", "Source Produced Citation Abbreviation",
                        "General", Control::Grid, "ControlGridSourceCitationAbbreviation", nullptr, {},
                        &abbreviationGrid},
};

} // namespace

// The classed sheets come first and the single-control sheets second; both arrays are constexpr
// tables in this file.
SectionSheets dataQualitySheets()
{
    return {dataQualityClasses, dataQualitySingleControls};
}

} // namespace tarnwick
