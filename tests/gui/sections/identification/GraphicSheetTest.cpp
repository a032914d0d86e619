/*
 * Tests the Browse Graphic sheet of the Identification section through its grid and its three
 * buttons. Each test opens the sheet through the fixture, then types into cells, picks values or
 * presses buttons. It closes the sheet with OK or Apply and checks the grid rows, the written
 * project text, the node's overlay or the stored element tree. rowsOf flattens the grid so that a
 * whole table can be compared in one assertion. Checks made after ok(sheet) read the model the
 * sheet wrote into, so they must come after the sheet is closed.
 */
#include "controls/ControlGrid.h"
#include "sections/SectionSheetFixture.h"

#include <QHeaderView>
#include <QPushButton>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Path of the sheet's node in the section tree, shared by every test here.
const NodePath browseGraphic{"Identification", "Browse Graphic"};

// Joins each row's cells with '|', so an empty three-column row reads "||" and a grid with a
// filled row and a blank row gives e.g. {"a.gif|GIF|", "||"}.
QStringList rowsOf(const TControlGrid &grid)
{
    QStringList rows;
    // Every row is read, including the empty row the tests expect at the end of the grid.
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells.append(grid.cellText(row, column));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

using GraphicSheet = SectionSheetFixture;

// Checks the fixed layout: title, tooltip, the three headers and widths, the Type pick list, a
// single blank starting row and the captions and hints of the three buttons.
TEST_F(GraphicSheet, ShowsItsColumnsAndButtons)
{
    auto &sheet = open(browseGraphic);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Browse Graphic"));
    auto &grid = control<TControlGrid>(sheet, "CtrlGridGraphic");
    EXPECT_EQ(grid.toolTip(), QStringLiteral("Enter Text or Pick from the List"));
    // ASSERT stops the test here because the loop below indexes three columns.
    ASSERT_EQ(grid.columnCount(), 3);
    const std::vector<std::pair<QString, int>> columns{{"File Name", 150}, {"Type", 65}, {"Description", 200}};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(grid.horizontalHeaderItem(column)->text(), columns[column].first);
        // The last column stretches to the sheet's width.
        EXPECT_GE(grid.columnWidth(column), columns[column].second);
        // Only the first two widths are exact; the third is held only to its minimum by the check
        // above.
        if (column < 2) {
            EXPECT_EQ(grid.columnWidth(column), columns[column].second);
        }
    }
    // Only the Type column's pick list is compared, not whether text outside it can be typed.
    EXPECT_EQ(grid.Columns()[1].PickList,
              (QStringList{"CGM", "EPS", "GIF", "JPEG", "PBM", "PS", "TIFF", "XWD"}));
    // A new sheet shows one empty row rather than no rows.
    EXPECT_EQ(rowsOf(grid), QStringList{"||"});
    // Captions keep the & mnemonic marker because QPushButton::text returns it as written.
    for (const auto &[name, caption, hint] : {std::tuple{"BtnNewGraphic", "&New", "Add New Entry"},
                                              std::tuple{"BtnRemoveGraphic", "&Remove", "Delete Entry"},
                                              std::tuple{"BtnClearGraphics", "&Clear All", "Delete All Entries"}}) {
        auto &button = control<QPushButton>(sheet, name);
        EXPECT_EQ(button.text(), QLatin1String(caption));
        EXPECT_EQ(button.toolTip(), QLatin1String(hint));
    }
}

// Fills row 0, adds two rows, leaves row 1 blank and gives row 2 only a type, then checks the
// written records and what reopening loads.
TEST_F(GraphicSheet, ColumnsAreBoundByMeaningAndRecordsWrittenInItemOrder)
{
    auto &sheet = open(browseGraphic);
    auto &grid = control<TControlGrid>(sheet, "CtrlGridGraphic");
    typeIntoCell(grid, 0, 0, QStringLiteral("overview.gif"));
    pickInCell(grid, 0, 1, QStringLiteral("GIF"));
    typeIntoCell(grid, 0, 2, QStringLiteral("Overview map"));
    // Two clicks give rows 1 and 2; row 1 is never filled.
    click(sheet, "BtnNewGraphic");
    click(sheet, "BtnNewGraphic");
    // A row with only a type is a record; the blank row between is dropped.
    pickInCell(grid, 2, 1, QStringLiteral("TIFF"));
    ok(sheet);

    // Records follow grid order, but within a record the description comes before the type even
    // though it is the third column.
    EXPECT_THAT(projectText(), HasSubstr("\tBrowse_Graphic:\r\n"
                                         "\t\tBrowse_Graphic_File_Name: overview.gif\r\n"
                                         "\t\tBrowse_Graphic_File_Description: Overview map\r\n"
                                         "\t\tBrowse_Graphic_File_Type: GIF\r\n"
                                         "\tBrowse_Graphic:\r\n"
                                         "\t\tBrowse_Graphic_File_Type: TIFF\r\n"));
    // With both records stored, the node is expected to be marked Complete.
    EXPECT_EQ(node(browseGraphic).OverlayIndex, NodeOverlay::Complete);

    // Reopening reads from the model, so the dropped blank row does not come back; only the usual
    // trailing empty row follows.
    auto &reopened = open(browseGraphic);
    EXPECT_EQ(rowsOf(control<TControlGrid>(reopened, "CtrlGridGraphic")),
              (QStringList{"overview.gif|GIF|Overview map", "|TIFF|", "||"}));
}

// Checks that Apply commits text from an open cell editor: openCell leaves the editor active, so
// keyClicks types into it and not into the grid.
TEST_F(GraphicSheet, ApplyTakesTheTextOfACellStillBeingTyped)
{
    auto &sheet = open(browseGraphic);
    auto &grid = control<TControlGrid>(sheet, "CtrlGridGraphic");
    QTest::keyClicks(&openCell(grid, 0, 0), QStringLiteral("typing.gif"));
    // As the Alt+A shortcut does, without taking the focus from the cell.
    sheet.Apply();
    // Data holds the node's section; its first child is the list of graphic records, each a
    // section whose first child is the file-name item.
    auto &list = static_cast<TMetaSection &>(*static_cast<TMetaSection *>(node(browseGraphic).Data)->Children.Items(0));
    // Exactly one record shows that the typed text was committed without leaving the cell.
    ASSERT_EQ(list.Children.Count(), 1);
    EXPECT_EQ(static_cast<TMetaItem &>(*static_cast<TMetaSection &>(*list.Children.Items(0)).Children.Items(0)).Value,
              "typing.gif");
}

// Removes the current row, applies, then clears all and checks that both the grid and the stored
// list lose the records.
TEST_F(GraphicSheet, RemoveAndClearAllDeleteRecords)
{
    auto &sheet = open(browseGraphic);
    auto &grid = control<TControlGrid>(sheet, "CtrlGridGraphic");
    typeIntoCell(grid, 0, 0, QStringLiteral("a.gif"));
    click(sheet, "BtnNewGraphic");
    typeIntoCell(grid, 1, 0, QStringLiteral("b.gif"));
    click(sheet, "BtnNewGraphic");
    // Remove acts on the current cell's row, so row 0 ("a.gif") is selected first.
    grid.setCurrentCell(0, 0);
    click(sheet, "BtnRemoveGraphic");
    // After row 0 goes, "b.gif" moves up to row 0 and the blank row added by the last New follows
    // it.
    EXPECT_EQ(rowsOf(grid), (QStringList{"b.gif||", "||"}));
    click(sheet, "BtnApply");
    // list refers into the model and is read again after OK below.
    auto &list = static_cast<TMetaSection &>(*static_cast<TMetaSection *>(node(browseGraphic).Data)->Children.Items(0));
    EXPECT_EQ(list.Children.Count(), 1);

    click(sheet, "BtnClearGraphics");
    EXPECT_EQ(rowsOf(grid), QStringList{"||"});
    ok(sheet);
    // Once OK commits Clear All, the stored list is empty and the overlay falls back to None.
    EXPECT_EQ(list.Children.Count(), 0);
    EXPECT_EQ(node(browseGraphic).OverlayIndex, NodeOverlay::None);
}

} // namespace
} // namespace tarnwick::testing
