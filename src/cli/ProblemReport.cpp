/*
 * Writes the results of checkFiles as plain text or as one JSON document. Both count errors and
 * warnings per file with countProblems and add them up in totalCounts. The text form prints
 * problems and a summary line only. The JSON form lists every file, with a readError entry for
 * each file that could not be opened.
 */
#include "ProblemReport.h"

#include "JsonText.h"

#include <ostream>

namespace tarnwick {

namespace {

ProblemCounts totalCounts(const std::vector<FileCheck> &checks)
{
    ProblemCounts total;
    for (const auto &check : checks) {
        const auto counts = countProblems(check.Problems);
        total.Errors += counts.Errors;
        total.Warnings += counts.Warnings;
    }
    return total;
}

std::string counted(int count, const char *noun)
{
    // Adds "s" unless the count is 1: "1 file", "0 errors", "2 warnings".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void writeCounts(const ProblemCounts &counts, std::ostream &out)
{
    out << "\"errors\": " << counts.Errors << ", \"warnings\": " << counts.Warnings;
}

void writeProblem(const Problem &problem, std::ostream &out)
{
    out << "{\"severity\": " << jsonString(severityName(problem.Level)) << ", \"path\": " << jsonString(problem.Path)
        << ", \"node\": [";
    for (std::size_t i = 0; i < problem.NodePath.size(); ++i)
        out << (i ? ", " : "") << jsonString(problem.NodePath[i]);
    out << "], \"number\": " << jsonString(problem.Number) << ", \"tag\": " << jsonString(problem.Tag)
        << ", \"message\": " << jsonString(problem.Message) << "}";
}

} // namespace

void writeProblemsAsText(const std::vector<FileCheck> &checks, std::ostream &out)
{
    int unreadable = 0;
    for (const auto &check : checks) {
        // checkFile leaves the problems of an unread file empty, so such a file appears only in
        // the summary's "not read" count.
        unreadable += check.Opened ? 0 : 1;
        for (const auto &problem : check.Problems) {
            out << check.Path << ": " << problem.Path;
            if (!problem.Number.empty())
                out << " (" << problem.Number << ")";
            out << ": " << severityName(problem.Level) << ": " << problem.Message << "\n";
        }
    }
    const auto total = totalCounts(checks);
    // For example: "3 files checked: 1 error, 0 warnings, 1 not read".
    out << counted(static_cast<int>(checks.size()), "file") << " checked: " << counted(total.Errors, "error") << ", "
        << counted(total.Warnings, "warning");
    if (unreadable)
        out << ", " << unreadable << " not read";
    out << "\n";
}

void writeProblemsAsJson(const std::vector<FileCheck> &checks, std::ostream &out)
{
    out << "{\"files\": [";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const auto &check = checks[i];
        // Files are separated by a comma and a newline with two spaces of indent, and problems
        // with four, so each one sits on a line of its own.
        out << (i ? ",\n  " : "\n  ") << "{\"file\": " << jsonString(check.Path) << ", ";
        if (!check.Opened)
            out << "\"readError\": " << jsonString(check.Opened.message + " (" + check.Opened.reason + ")") << ", ";
        writeCounts(countProblems(check.Problems), out);
        out << ", \"problems\": [";
        for (std::size_t p = 0; p < check.Problems.size(); ++p) {
            out << (p ? ",\n    " : "\n    ");
            writeProblem(check.Problems[p], out);
        }
        out << "]}";
    }
    out << "],\n ";
    // The totals over all files close the document, after the files array.
    writeCounts(totalCounts(checks), out);
    out << "}\n";
}

} // namespace tarnwick
