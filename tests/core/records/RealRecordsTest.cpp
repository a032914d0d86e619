// Records written by other tools, opened, saved and built: every value they
// hold must come out again, in its element, neither glued to another value
// nor dropped.
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path recordsFolder()
{
    return fs::path(__FILE__).parent_path() / "data";
}

std::vector<std::string> recordNames()
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(recordsFolder())) {
        if (entry.path().extension() == ".met")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A tag and its colon, as "Title:": letters, digits and "_-/()".
bool isTagWord(std::string_view word)
{
    if (word.size() < 2 || word.back() != ':')
        return false;
    return std::all_of(word.begin(), word.end() - 1, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '/' || c == '(' || c == ')';
    });
}

// The words of every value in the text. How a text is broken into lines
// (a memo, a wrapped value, an address given line by line) does not count,
// while a value glued to another or dropped does. A continuation line may
// itself look like a tag line ("Title: ..." wrapped below a definition), so
// tags are left out wherever they stand.
std::multiset<std::string> valueWords(const std::string &text)
{
    std::multiset<std::string> words;
    std::istringstream split(text);
    std::string word;
    while (split >> word) {
        if (!isTagWord(word))
            words.insert(word);
    }
    return words;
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

class RealRecord : public ::testing::TestWithParam<std::string> {};

TEST_P(RealRecord, SavingKeepsEveryValueInItsElement)
{
    const auto original = testing::fileBytes(recordsFolder() / GetParam());
    Project project;
    project.ReadText(original);
    const auto saved = savedText(project);

    const auto before = valueWords(original);
    const auto after = valueWords(saved);
    std::vector<std::string> lost;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    std::vector<std::string> gained;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(gained));
    EXPECT_EQ(lost, std::vector<std::string>{}) << "words of values that saving dropped";
    EXPECT_EQ(gained, std::vector<std::string>{}) << "words that saving made, such as two values glued together";
}

TEST_P(RealRecord, SavedAndBuiltFilesReadBackToThemselves)
{
    Project project;
    project.ReadText(testing::fileBytes(recordsFolder() / GetParam()));
    const auto saved = savedText(project);
    const auto built = builtText(project);

    Project reopened;
    reopened.ReadText(saved);
    EXPECT_EQ(savedText(reopened), saved);

    Project rebuilt;
    rebuilt.ReadText(built);
    EXPECT_EQ(builtText(rebuilt), built);
}

INSTANTIATE_TEST_SUITE_P(Records, RealRecord, ::testing::ValuesIn(recordNames()),
                         [](const auto &info) {
                             auto name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tarnwick
