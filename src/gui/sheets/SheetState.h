#pragma once

#include <QString>

class QWidget;

namespace tarnwick {

// Stores the text of every cell or node editor still open below `root` in
// its cell or node: a value typed and then applied by a shortcut counts.
void commitOpenEditors(const QWidget &root);

// What the user sees in the input controls below `root`, as one text:
// equal texts mean that nothing was changed in between.
QString controlsState(const QWidget &root);

} // namespace tarnwick
