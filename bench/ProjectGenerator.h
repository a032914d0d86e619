#pragma once

#include <string>

namespace tarnwick::bench {

// The shape of a synthetic project: large records grow by detailed
// descriptions, attributes and enumerated domain values; lineage, keywords,
// originators and distributors add the other repeated parts.
struct ProjectShape {
    int detailedDescriptions = 1;
    int attributesPerDescription = 1;
    int domainValuesPerAttribute = 1;
    int sources = 1;
    int processSteps = 1;
    int keywords = 1;
    int originators = 1;
    int distributors = 1;
};

// A shape whose project text has about `lines` lines.
ProjectShape shapeForLines(long lines);

// A complete, valid project of the given shape in the program's project
// layout (TAB-indented, CR LF line ends).
std::string generateProject(const ProjectShape &shape);

} // namespace tarnwick::bench
