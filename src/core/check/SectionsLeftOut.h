#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Project;

// What Build metadata file leaves out of one top-level section that holds
// values: the whole section, or the incomplete parts of a section it
// writes; and what the check finds missing there, in the check's words.
struct SectionLeftOut {
    std::string Name;
    bool Whole = false;
    // Names of the first incomplete parts left out of a written section.
    std::vector<std::string> FirstParts;
    std::size_t PartCount = 0;
    // "path below the section: message" of the section's first problems.
    std::vector<std::string> FirstProblems;
    std::size_t ProblemCount = 0;
};

// The sections of which Build metadata file would leave out values, in tree
// order. Whether a section is written at all is asked of the build itself,
// so that what is reported and what the file holds cannot differ.
std::vector<SectionLeftOut> sectionsLeftOut(Project &project);

// One line for the user: "Data Quality is left out, being incomplete.
// Completeness Report: Completeness Report is missing; the standard
// requires it. ..." or "Spatial Reference is written without its
// incomplete Vertical Coordinate System Definition. ...".
std::string describeLeftOut(const SectionLeftOut &section);

} // namespace tarnwick
