/*
 * Builds the network address sheet: one page with a one-column value list of network resource
 * names, 195 wide and hinted for text or a URL, with new, remove and clear buttons.
 */
#include "FrmNetworkAddress.h"

#include "ValueListGrid.h"
#include "sheets/GridEditor.h"

namespace tarnwick {

TFrmNetworkAddress::TFrmNetworkAddress(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Network Address"));
    addPage(tr("General"),
            designValueList(*this, QStringLiteral("CtrlGridNetworkResourceName"), tr("Network Resource Name"), 195,
                            tr("Enter Text or URL"),
                            valueButtons(QStringLiteral("BtnNewOriginator"), QStringLiteral("BtnRemoveOriginator"),
                                         QStringLiteral("BtnClearOriginators"))));
}

} // namespace tarnwick
