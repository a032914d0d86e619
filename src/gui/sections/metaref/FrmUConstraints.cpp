/*
 * Builds the use constraints sheet: one General page with a memo offering "No Use Constraints",
 * whose memo takes the initial focus.
 */
#include "FrmUConstraints.h"

#include "sheets/NoneTextMemo.h"

#include <QPlainTextEdit>

namespace tarnwick {

TFrmUConstraints::TFrmUConstraints(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Use Constraints"));
    auto *constraints =
        new NoneTextMemo(*this, QStringLiteral("MemUConstraint"), tr("No Use Constraints"), MemoFocus::TakeWhenEnabled);
    addPage(tr("General"), constraints);
    setInitialFocus(&constraints->memo());
}

} // namespace tarnwick
