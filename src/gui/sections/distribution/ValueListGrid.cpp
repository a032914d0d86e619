/*
 * Builds the one-column value grid on the given sheet and wraps it, with the caller's buttons, in
 * a new GridEditor, which the caller then places on a page.
 */
#include "ValueListGrid.h"

#include "controls/ControlGrid.h"
#include "sheets/GridEditor.h"

namespace tarnwick {

GridEditor *designValueList(TFrmPropertiesPages &sheet, const QString &gridName, const QString &title, int width,
                            const QString &hint, const GridButtons &buttons)
{
    // The single column is masked text with a pick button; the title, width and hint come from the
    // caller, so each list differs only in these.
    auto *grid = designGrid(sheet, gridName,
                            {{.Title = title, .Width = width, .colType = ctMasked, .ButtonStyle = cbsPick}}, hint);
    return new GridEditor(*grid, buttons);
}

} // namespace tarnwick
