#pragma once

#include <string>
#include <vector>

namespace tarnwick {

enum class Severity { Error, Warning };

// One finding of the record checker, naming the element to fix.
struct Problem {
    Severity Level = Severity::Error;
    // The texts of the section tree's nodes from the top down to the node
    // that shows the element or holds it on its property sheet.
    std::vector<std::string> NodePath;
    // NodePath, then the names of the elements below that node, joined by "/":
    // "Identification/Citation/Title".
    std::string Path;
    // The element's number in the standard ("1.1.2.3"); empty when it has none.
    std::string Number;
    std::string Tag;
    std::string Message;
    // A mandatory element or a chosen alternative left empty: what keeps a
    // section from being complete.
    bool Missing = false;
};

struct ProblemCounts {
    int Errors = 0;
    int Warnings = 0;
};

ProblemCounts countProblems(const std::vector<Problem> &problems);
const char *severityName(Severity severity);

} // namespace tarnwick
