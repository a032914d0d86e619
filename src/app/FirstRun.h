#pragma once

namespace tarnwick {

// Tools that drive the main window without a user (pictures, checks) start
// it as on a first run, whatever the user's own runs left: no window or
// sheet sizes, recent files or copies for recovery are read or left behind.
void startAsOnFirstRun();

} // namespace tarnwick
