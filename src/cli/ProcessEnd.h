#pragma once

#include "workspace/Project.h"

#include <memory>

namespace tarnwick {

// A command's project lives until the process ends: the system takes back a
// record's memory at once, where destroying a million elements one by one
// took a tenth of a build. The project stays reachable, so that leak
// checkers do not report it; under AddressSanitizer it is destroyed as
// usual, since checking the destructors counts for more there.
void keepUntilProcessEnd(std::unique_ptr<Project> project);

} // namespace tarnwick
