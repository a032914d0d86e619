/*
 * Counts problems by severity and names a severity for display; every level other than Error
 * counts and prints as a warning.
 */
#include "Problem.h"

namespace tarnwick {

ProblemCounts countProblems(const std::vector<Problem> &problems)
{
    ProblemCounts counts;
    for (const auto &problem : problems)
        ++(problem.Level == Severity::Error ? counts.Errors : counts.Warnings);
    return counts;
}

const char *severityName(Severity severity)
{
    return severity == Severity::Error ? "error" : "warning";
}

} // namespace tarnwick
