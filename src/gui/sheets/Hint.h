#pragma once

class QPushButton;
class QString;
class QWidget;

namespace tarnwick {

// A hint holds a short part and a long part separated by a vertical bar:
// the short part is the tooltip, the long part is shown in the status line.
// A hint without a bar uses the same text for both.
void setHint(QWidget &widget, const QString &hint);

// A push button of a sheet, named, captioned and with its hint.
QPushButton *hintedButton(const QString &name, const QString &caption, const QString &hint);

} // namespace tarnwick
