/*
 * Destroys the project at once under AddressSanitizer; otherwise it parks the project in a static
 * list that is never freed.
 */
#include "ProcessEnd.h"

#include <vector>

namespace tarnwick {

void keepUntilProcessEnd(std::unique_ptr<Project> project)
{
#if defined(__SANITIZE_ADDRESS__)
    project.reset();
#else
    static auto *kept = new std::vector<std::unique_ptr<Project>>;
    kept->push_back(std::move(project));
#endif
}

} // namespace tarnwick
