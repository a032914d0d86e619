/*
 * Shows a value dialog modally through the user prompts and reads its result only after OK.
 */
#include "ValueDialogs.h"

#include "common/UserPrompts.h"

namespace tarnwick {

std::optional<QString> runValueDialog(QDialog &dialog, const std::function<QString()> &result)
{
    // result runs only after acceptance; Cancel, or any other outcome, gives nullopt.
    if (userPrompts().execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return result();
}

std::optional<QString> askCoordinate(LatLongKind kind, QWidget *parent)
{
    TLatLongDialog dialog(parent, kind);
    // Capturing the dialog by reference holds, since runValueDialog calls the lambda before
    // askCoordinate returns. With the kind Both, only the latitude text is returned.
    return runValueDialog(dialog, [&dialog, kind] {
        return kind == LatLongKind::Longitude ? dialog.GetLongitudeText()
                                              : dialog.GetLatitudeText();
    });
}

} // namespace tarnwick
