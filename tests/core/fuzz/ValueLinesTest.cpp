// The oracle that tells whether a save kept a record's values: it must see
// a value dropped, glued to another or moved to another record, and must
// not see one where only the line breaks or the project file's layout
// differ.
#include "ValueLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct ValueLinesCase {
    const char *name;
    std::string input;
    std::string saved;
    // "Headings: Text" of each value of the input the save lacks.
    std::vector<std::string> missingLines;
    // "Headings: Text | Text" of each record of the input the save lacks.
    std::vector<std::string> missingRecords;
};

void PrintTo(const ValueLinesCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

class ValueLinesMissing : public ::testing::TestWithParam<ValueLinesCase> {};

TEST_P(ValueLinesMissing, FindsValuesAndRecordsTheSaveLacks)
{
    std::vector<std::string> lines;
    for (const auto &line : fuzz::valueLinesMissing(GetParam().input, GetParam().saved))
        lines.push_back(line.Headings + ": " + line.Text);
    EXPECT_EQ(lines, GetParam().missingLines);
    std::vector<std::string> records;
    for (const auto &record : fuzz::valueRecordsMissing(GetParam().input, GetParam().saved)) {
        std::string values;
        for (const auto &value : record.Values)
            values += (values.empty() ? "" : " | ") + value;
        records.push_back(record.Headings + ": " + values);
    }
    EXPECT_EQ(records, GetParam().missingRecords);
}

const ValueLinesCase cases[] = {
    {"WrappedValueIsOneValue",
     "A:\r\n\tTitle: Rivers\r\n\t\tof the basin\r\n\tAbstract:\r\n\t\tLakes\r\n\t\tfollow.\r\n",
     "A:\n\tTitle: Rivers of the basin\n\tAbstract: Lakes\n\t\tfollow.\n\tEmpty:\n", {}, {}},
    {"DroppedValue", "A:\n\tTitle: Rivers\n\tEdition: 2\n", "A:\n\tTitle: Rivers\n", {"A: Edition: 2"},
     {"A: Edition: 2 | Title: Rivers"}},
    {"RepeatedValueCountsEachTime", "A:\n\tKey: x\n\tKey: x\n", "A:\n\tKey: x\n", {"A: Key: x"},
     {"A: Key: x | Key: x"}},
    {"ValueGluedToTheOneBefore", "A:\n\tTitle: Rivers\n\tTitle: Lakes\n", "A:\n\tTitle: Rivers Lakes\n",
     {"A: Title: Rivers", "A: Title: Lakes"}, {"A: Title: Lakes | Title: Rivers"}},
    {"ValueMovedToAnotherRecord", "A:\n\tB:\n\t\tKey: x\n\tB:\n\t\tKey: y\n",
     "A:\n\tB:\n\t\tKey: x\n\t\tKey: y\n\tB:\n", {}, {"A/B: Key: x", "A/B: Key: y"}},
    {"RecordsInAnotherOrder", "A:\n\tB:\n\t\tKey: x\n\tB:\n\t\tKey: y\n", "A:\n\tB:\n\t\tKey: y\n\tB:\n\t\tKey: x\n",
     {}, {}},
    {"ValueMovedToAnotherSection", "A:\n\tKey: x\nC:\n\tKey: y\n", "A:\n\tKey: x\n\tKey: y\nC:\n", {"C: Key: y"},
     {"A: Key: x", "C: Key: y"}},
    {"LinkIsNoTag", "A:\n\tNote:\n\t\thttp://x.org/a\n", "A:\n\tNote:\n\t\thttp: //x.org/a\n",
     {"A: Note: http://x.org/a"}, {"A: Note: http://x.org/a"}},
    {"SpatialReferenceBelowOrganizationInAProject", "Spatial_Reference_Information:\n\tH:\n\t\tUnits: m\n",
     "Spatial_Data_Organization_Information:\n\tSpatial_Reference_Information:\n\t\tH:\n\t\t\tUnits: m\n", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Saves, ValueLinesMissing, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
