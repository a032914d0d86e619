/*
 * Single-page sheet holding a NoneTextMemo for the access constraints, with the option text "No
 * Access Constraints", built with MemoFocus::Keep.
 */
#include "FrmAConstraints.h"

#include "sheets/NoneTextMemo.h"

namespace tarnwick {

TFrmAConstraints::TFrmAConstraints(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Access Constraints"));
    addPage(tr("General"),
            new NoneTextMemo(*this, QStringLiteral("MemAConstraint"), tr("No Access Constraints"), MemoFocus::Keep));
}

} // namespace tarnwick
