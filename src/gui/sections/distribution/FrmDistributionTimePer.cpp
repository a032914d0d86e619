/*
 * Builds the available time period sheet as a TFrmTimePeriod set up by one design. The design has
 * no currentness page, takes start and end as dates and the time as a time, and sets hints for the
 * grid and its buttons.
 */
#include "FrmDistributionTimePer.h"

namespace tarnwick {

namespace {

// The texts are marked with QT_TRANSLATE_NOOP in TFrmTimePeriod's context, so they are translated
// along with that class's strings; the design holds only the untranslated source texts.
const TimePeriodDesign availableTimePeriod{
    .caption = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Available Time Period"),
    .pageTitle = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "General"),
    .currentnessPage = false,
    .startDate = ctDate,
    .endDate = ctDate,
    .time = ctTime,
    .gridHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Enter Value from Button"),
    .clearCellHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete Value"),
    .newHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Add New Value"),
    .removeHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete Value"),
    .clearHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete All Values"),
};

} // namespace

TFrmDistributionTimePer::TFrmDistributionTimePer(SheetHost &host)
    : TFrmTimePeriod(host, availableTimePeriod)
{
}

} // namespace tarnwick
