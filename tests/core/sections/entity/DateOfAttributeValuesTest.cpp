/*
 * Tests the grid of beginning and ending dates of attribute values and the sheet that holds it.
 * Each grid row is a section whose first item holds the beginning date and whose second holds the
 * ending date; rowsOf flattens the grid into those pairs. The tests feed lines through FindByLine
 * to see how they pair into rows, write rows with WriteProject and read them back line by line,
 * and check how the rows decide the sheet's fill state.
 */
#include "model/MetaTextWriter.h"
#include "model/Text.h"
#include "sections/entity/DateOfAttributeValues.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using DateRows = std::vector<std::pair<std::string, std::string>>;

// Each row must hold at least two items, with the beginning date first and the ending date second.
DateRows rowsOf(const TDateofAttributeValuesDynamicGridSection &grid)
{
    DateRows rows;
    for (const auto &row : grid.Children) {
        const auto &dates = static_cast<const TMetaSection &>(*row).Children;
        rows.emplace_back(static_cast<TMetaItem &>(*dates.Items(0)).Value,
                          static_cast<TMetaItem &>(*dates.Items(1)).Value);
    }
    return rows;
}

TEST(DateOfAttributeValues, DateLinesFillRowsInPairs)
{
    const std::string beginning = "Beginning_Date_of_Attribute_Values: ";
    const std::string ending = "Ending_Date_of_Attribute_Values: ";
    // In the first case, a beginning and an ending date pair into one row, and the next beginning
    // date opens a second row with an empty ending.
    const std::vector<std::pair<std::vector<std::string>, DateRows>> cases{
        {{beginning + "19950101", ending + "19961231", beginning + "19970101"},
         {{"19950101", "19961231"}, {"19970101", ""}}},
        // An ending date with no beginning date before it keeps a row of its own.
        {{ending + "19961231"}, {{"", "19961231"}}},
        // A second ending date does not replace the first.
        {{beginning + "19950101", ending + "19961231", ending + "19971231"},
         {{"19950101", "19961231"}, {"", "19971231"}}},
    };
    for (const auto &[lines, expected] : cases) {
        TDateofAttributeValuesDynamicGridSection grid;
        for (const auto &line : lines)
            EXPECT_NE(grid.FindByLine(line), nullptr) << line;
        EXPECT_EQ(rowsOf(grid), expected) << lines.front();
    }
    TDateofAttributeValuesDynamicGridSection grid;
    // A line of another field is refused with null, so the grid claims only date lines.
    EXPECT_EQ(grid.FindByLine("Attribute_Units_of_Measure: m"), nullptr);
}

// Every row comes back in its place when the project is read again, also a
// row with only an ending date after a row without one.
TEST(DateOfAttributeValues, RowsKeepTheirPlacesInTheProjectFile)
{
    const std::vector<DateRows> cases{
        {{"19950101", ""}, {"", "19961231"}},
        {{"", "19961231"}, {"19970101", "19971231"}},
        {{"19950101", "19951231"}, {"", "19961231"}, {"19970101", ""}},
    };
    for (const auto &rows : cases) {
        TDateofAttributeValuesDynamicGridSection written;
        for (const auto &[beginning, ending] : rows) {
            // AddRecord gives a row whose two items are filled directly, without reading any
            // lines.
            auto &row = static_cast<TMetaSection &>(*written.AddRecord());
            static_cast<TMetaItem &>(*row.Children.Items(0)).Value = beginning;
            static_cast<TMetaItem &>(*row.Children.Items(1)).Value = ending;
        }
        StringTextWriter file;
        // The rows are written at depth 0, and each written line is trimmed before it is offered
        // to FindByLine.
        written.WriteProject(file, 0);
        TDateofAttributeValuesDynamicGridSection read;
        std::istringstream lines(file.text());
        for (std::string line; std::getline(lines, line);)
            read.FindByLine(trimmed(line));
        // In the first case, a plain pairing of the written lines would join 19950101 and 19961231
        // into one row. The test requires them to stay two rows, in the same order and with the
        // same empty dates.
        EXPECT_EQ(rowsOf(read), rows) << file.text();
    }
}

TEST(DateOfAttributeValues, AnyRowWithABeginningDateCompletesTheSheet)
{
    // No rows give fsEmpty, and an ending date alone gives fsPartial. One row with a beginning
    // date completes the sheet, even next to a row that has none.
    const std::vector<std::pair<DateRows, TFillState>> cases{
        {{}, fsEmpty},
        {{{"", "19961231"}}, fsPartial},
        {{{"", "19961231"}, {"19950101", ""}}, fsComplete},
    };
    for (const auto &[rows, expected] : cases) {
        TDateofAttributeValuesDlgSection sheet;
        // The sheet's first child is the grid itself.
        auto &grid = static_cast<TMetaSection &>(*sheet.Children.Items(0));
        for (const auto &[beginning, ending] : rows) {
            auto &row = static_cast<TMetaSection &>(*grid.AddRecord());
            static_cast<TMetaItem &>(*row.Children.Items(0)).Value = beginning;
            static_cast<TMetaItem &>(*row.Children.Items(1)).Value = ending;
        }
        // UpdateFillState returns true only for the complete case.
        EXPECT_EQ(sheet.UpdateFillState(), expected == fsComplete) << rows.size();
        EXPECT_EQ(sheet.FillState, expected) << rows.size();
    }
}

} // namespace
} // namespace tarnwick
