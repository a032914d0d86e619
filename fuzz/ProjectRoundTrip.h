#pragma once

#include "workspace/Project.h"

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// Opens arbitrary bytes as a project, saves and builds it, opens the saved
// text again and saves once more. One project serves every input: reading
// replaces its whole element tree, and building a fresh project first would
// only build that tree once more.
class ProjectRoundTrip {
public:
    // Empty when the first save holds every value of the input and the
    // second save equals the first (saving is a fixed point), else a
    // description of what went wrong.
    std::string check(std::string_view bytes);

private:
    std::string openAndSave(std::string_view text);

    Project m_project;
};

} // namespace tarnwick::fuzz
