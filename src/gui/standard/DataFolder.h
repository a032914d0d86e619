#pragma once

#include <QString>

namespace tarnwick {

// The full name of one of the program's data files (the standard's document,
// the user guide): beside the program when installed, in the build tree
// while developing. Empty when it is nowhere to be found.
QString dataFilePath(const QString &fileName);

} // namespace tarnwick
