/*
 * Builds a two-page sheet of drop-down lists: progress status, whose entries come from the shared
 * closed list, and update frequency, whose entries are fixed captions.
 */
#include "FrmSetStatus.h"

#include "common/TextConversion.h"
#include "sheets/DropDownList.h"
#include "values/ClosedListEntries.h"

#include <QComboBox>
#include <QTabWidget>

namespace tarnwick {

TFrmSetStatus::TFrmSetStatus(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Identification - Data Set Status"));
    const auto hint = tr("Pick a Value from the List");
    // The empty entry lets the user take a choice back.
    addPage(tr("Progress Status"),
            designDropDownList(*this, QStringLiteral("CmbProgress"),
                               fromMetaTexts(progressEntries) << QString(), hint));
    // This list also ends with an empty entry, for the same reason.
    addPage(tr("Update Frequency"),
            designDropDownList(*this, QStringLiteral("CmbUpdate"),
                               {tr("Continually"), tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Annually"),
                                tr("Unknown"), tr("As needed"), tr("Irregular"), tr("None planned"), QString()},
                               hint));
    // Opens on the Update Frequency page, the second one added.
    pages().setCurrentIndex(1);
}

} // namespace tarnwick
