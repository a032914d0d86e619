#pragma once

#include "Problem.h"

#include <vector>

namespace tarnwick {

class Project;
class SectionTree;
class TMetaDGroup;

// Walks a project's element tree and lists what a data producer must fix:
// mandatory elements missing where their parent is required, empty chosen
// alternatives, partly filled records, and values outside the forms the
// standard gives them. Reads the fill states as the last recomputation
// left them (Open and every Apply recompute them) and changes nothing.
std::vector<Problem> checkRecord(const TMetaDGroup &sections, const SectionTree &tree);
std::vector<Problem> checkRecord(Project &project);

} // namespace tarnwick
