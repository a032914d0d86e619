#pragma once

#include "LatLongDialog.h"

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace tarnwick {

// Runs a value dialog modally through the user prompts; when it closes with
// OK, answers `result` read from it, otherwise nothing.
std::optional<QString> runValueDialog(QDialog &dialog, const std::function<QString()> &result);

// Asks for a latitude or a longitude with "New Lat./Long.".
std::optional<QString> askCoordinate(LatLongKind kind, QWidget *parent);

} // namespace tarnwick
