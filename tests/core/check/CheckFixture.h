/*
 * Helpers shared by the checker tests: they find fixture files beside this header, read them
 * whole, derive a broken record from the complete one by replacing one piece of text, and run the
 * checker on a text. CheckedRecord reads the text into its Project before checking, so its
 * problems always describe that text; listed turns problems into a readable block for failure
 * messages.
 */
#pragma once

#include "check/RecordChecker.h"
#include "workspace/Project.h"
#include "support/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tarnwick::testing {

inline std::string checkFixturePath(const std::string &name)
{
    // __FILE__ ties the path to where this header sits in the source tree, not to the working
    // directory of the test run.
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

inline std::string readCheckFixture(const std::string &name)
{
    if (!std::filesystem::is_regular_file(checkFixturePath(name)))
        throw std::runtime_error("missing fixture " + name);
    return fileBytes(checkFixturePath(name));
}

// The complete record with one line replaced, such as a value made wrong.
inline std::string completeRecordWith(const std::string &line, const std::string &replacement)
{
    auto text = readCheckFixture("complete.met");
    // Only the first occurrence changes, and the text must match exactly, tabs and \r\n included.
    const auto at = text.find(line);
    if (at == std::string::npos)
        throw std::runtime_error("the complete record has no line " + line);
    // An empty replacement deletes the matched text, which is how cases drop elements.
    return text.replace(at, line.size(), replacement);
}

// A project that has read a text as Open does, and what the checker found in it.
struct CheckedRecord {
    Project project;
    std::vector<Problem> problems;

    explicit CheckedRecord(std::string_view text)
    {
        // Reading must come first, because checkRecord inspects the project as read.
        project.ReadText(text);
        problems = checkRecord(project);
    }

    // Returns the first problem whose Path matches exactly, or nullptr; the pointer is into
    // problems and lives only as long as this record.
    const Problem *at(const std::string &path) const
    {
        const auto found = std::find_if(problems.begin(), problems.end(),
                                        [&](const Problem &problem) { return problem.Path == path; });
        return found == problems.end() ? nullptr : &*found;
    }
};

inline std::string listed(const std::vector<Problem> &problems)
{
    std::string text;
    for (const auto &problem : problems)
        text += problem.Path + " (" + problem.Number + "): " + problem.Message + "\n";
    return text;
}

} // namespace tarnwick::testing
