/*
 * Lists the sheets of the metadata reference section for the sheet catalog. Three are built by
 * their own classes. The time convention sheet is described by a single-control design: a
 * drop-down named CmbTimeConvention, with entries taken from timeConventionEntries.
 */
#include "MetadataReferenceSheets.h"

#include "FrmMRDates.h"
#include "FrmMRstd.h"
#include "FrmUConstraints.h"
#include "sheets/SingleControlSheet.h"
#include "values/ClosedListEntries.h"

#include <array>

namespace tarnwick {

namespace {

constexpr std::array metadataReferenceClasses{
    sheetClass<TFrmMRDates>("TFrmMRDates"),
    sheetClass<TFrmMRstd>("TFrmMRstd"),
    sheetClass<TFrmUConstraints>("TFrmUConstraints"),
};

using Control = SingleControlDesign::Control;

constexpr std::array metadataReferenceSingleControls{
    SingleControlDesign{"TFrmTimeConvention", "Time Convention", "General", Control::DropDownList,
                        "CmbTimeConvention", nullptr, timeConventionEntries},
};

} // namespace

SectionSheets metadataReferenceSheets()
{
    return {metadataReferenceClasses, metadataReferenceSingleControls};
}

} // namespace tarnwick
