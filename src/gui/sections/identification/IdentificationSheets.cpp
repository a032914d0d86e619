/*
 * Lists the sheets of the identification section in two static arrays, which identificationSheets
 * returns together. The first array holds sheet classes, each paired with a string. The second
 * describes, as plain data, sheets that hold one optional memo control each.
 */
#include "IdentificationSheets.h"

#include "FrmAConstraints.h"
#include "FrmCitation.h"
#include "FrmDescription.h"
#include "FrmGraphic.h"
#include "FrmKeyWords.h"
#include "FrmPtContact.h"
#include "FrmSecurity.h"
#include "FrmSetStatus.h"
#include "FrmSpatDomain.h"
#include "FrmTimePeriod.h"
#include "sheets/SingleControlSheet.h"

#include <array>

namespace tarnwick {

namespace {

// Each entry pairs a sheet type with a string spelling its class name. The array is constexpr, so
// sheetClass must be usable at compile time.
constexpr std::array identificationClasses{
    sheetClass<TFrmAConstraints>("TFrmAConstraints"), sheetClass<TFrmCitation>("TFrmCitation"),
    sheetClass<TFrmDescription>("TFrmDescription"),   sheetClass<TFrmGraphic>("TFrmGraphic"),
    sheetClass<TFrmIDCitation>("TFrmIDCitation"),     sheetClass<TFrmKeyWords>("TFrmKeyWords"),
    sheetClass<TFrmPtContact>("TFrmPtContact"),       sheetClass<TFrmSecurity>("TFrmSecurity"),
    sheetClass<TFrmSetStatus>("TFrmSetStatus"),       sheetClass<TFrmSpatDomain>("TFrmSpatDomain"),
    sheetClass<TFrmTimePeriod>("TFrmTimePeriod"),
};

using Control = SingleControlDesign::Control;

// Optional texts that a data set may lack.
constexpr std::array identificationSingleControls{
    SingleControlDesign{"TFrmDataSetCredit", "Data Set Credit", "General", Control::OptionalMemo, "MemSetCredit"},
    SingleControlDesign{"TFrmNative", "Native Data Set Environment", "General", Control::OptionalMemo, "MemNative"},
};

} // namespace

SectionSheets identificationSheets()
{
    // Both arrays have static storage duration, so they outlive the returned value.
    return {identificationClasses, identificationSingleControls};
}

} // namespace tarnwick
