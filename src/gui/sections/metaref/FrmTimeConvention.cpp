/*
 * Builds the time convention sheet: one General page with the drop-down CmbTimeConvention,
 * offering three conventions.
 */
#include "FrmTimeConvention.h"

#include "sheets/DropDownList.h"

#include <QComboBox>

namespace tarnwick {

TFrmTimeConvention::TFrmTimeConvention(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Time Convention"));
    addPage(tr("General"),
            designDropDownList(*this, QStringLiteral("CmbTimeConvention"),
                               {tr("Local time"), tr("Local time with time differential factor"), tr("Universal time")},
                               tr("Pick Value from the List")));
}

} // namespace tarnwick
