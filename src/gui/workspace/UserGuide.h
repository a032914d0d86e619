#pragma once

class QWidget;

namespace tarnwick {

// Opens the user guide with the desktop's default viewer, or, when none can
// be started, in a window of the program's own.
void openUserGuide(QWidget *parent);

} // namespace tarnwick
