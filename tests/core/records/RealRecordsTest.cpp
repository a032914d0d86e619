// Records written by other tools and the project's own record fixtures,
// opened, saved and built: every value they hold must come out again, in its
// record, neither glued to another value nor dropped.
#include "model/MetaTextWriter.h"
#include "model/UnknownContent.h"
#include "workspace/Project.h"
#include "records/KnownDifferences.h"
#include "support/FileBytes.h"
#include "ValueLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path testsFolder()
{
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// The published records and the project's own record and section
// fixtures, as paths below the tests folder.
std::vector<std::string> recordFiles()
{
    std::vector<std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(testsFolder())) {
        const auto &path = entry.path();
        const auto folder = path.parent_path().filename();
        const bool record = path.extension() == ".met" || path.extension() == ".vnp";
        if (entry.is_regular_file() && (record || (folder == "fixtures" && path.extension() != ".txt"
                                                   && path.filename() != ".gitattributes")))
            files.push_back(fs::relative(path, testsFolder()).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string savedText(Project &project)
{
    StringTextWriter writer;
    project.writeProject(writer);
    return writer.text();
}

std::string builtText(Project &project)
{
    StringTextWriter writer;
    project.writeMetadata(writer);
    return writer.text();
}

// Where a record does not come back line for line, by the path of the
// value or record that the save lacks.
const std::vector<testing::KnownDifference> knownDifferences = {
    {{"core/records/data/01-usgs-wind-turbines.met"},
     "Detailed_Description/Entity_Type",
     testing::DifferenceCause::KnownFault,
     "Entity_Type_Label:\n\tTitle: roads is saved as Entity_Type_Label: Title: roads, without a word: the "
     "standard gives the label no children, and the line below it is read as its wrapped text, tag and all "
     "(XML import takes the title's text and reports it)",
     ""},
};

// The path of a value as the rows name it: its headings and its tag.
std::string pathOf(const fuzz::ValueLine &line)
{
    const auto colon = line.Text.find(':');
    return line.Headings + "/" + (colon == std::string::npos ? std::string() : line.Text.substr(0, colon));
}

class RealRecord : public ::testing::TestWithParam<std::string> {};

// Every value line of the record (a "Tag: value" line, a memo's lines) is
// in the project save under the same headings, and the values below each
// heading stay together in one record: none dropped, glued to another or
// moved to another record.
TEST_P(RealRecord, SavingKeepsEveryValueUnderItsHeadings)
{
    const auto original = testing::fileBytes(testsFolder() / GetParam());
    Project project;
    const auto report = project.ReadText(original);
    const auto saved = savedText(project);

    std::vector<testing::RecordDifference> differences;
    for (const auto &line : fuzz::valueLinesMissing(original, saved))
        differences.push_back({pathOf(line), "not saved under " + line.Headings + ": " + line.Text.substr(0, 160)});
    for (const auto &record : fuzz::valueRecordsMissing(original, saved)) {
        std::string values;
        for (const auto &value : record.Values)
            values += "\n    " + value.substr(0, 120);
        differences.push_back(
            {record.Headings, "no record of the save holds the values of " + record.Headings + values});
    }
    testing::expectOnlyKnownDifferences(GetParam(), differences, knownDifferences, describeUnknownContent(report));
}

TEST_P(RealRecord, SavedAndBuiltFilesReadBackToThemselves)
{
    Project project;
    project.ReadText(testing::fileBytes(testsFolder() / GetParam()));
    const auto saved = savedText(project);
    const auto built = builtText(project);

    Project reopened;
    reopened.ReadText(saved);
    EXPECT_EQ(savedText(reopened), saved);

    Project rebuilt;
    rebuilt.ReadText(built);
    EXPECT_EQ(builtText(rebuilt), built);
}

INSTANTIATE_TEST_SUITE_P(Records, RealRecord, ::testing::ValuesIn(recordFiles()),
                         [](const auto &info) {
                             auto name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace tarnwick
