/*
 * Exercises the editable grid through real key, mouse and dialog events, covering column setup and
 * widths, the button each column type gives its in-place editor, the drop-down pick list with its
 * incremental search and placement, the dialogs that fill date, time, coordinate and list cells,
 * and row deletion. GridSheet builds a shown, active window holding one grid and opens a cell's
 * editor the way F2 does. openList and typeAt then work on the pick list that editor owns. Each
 * case builds a fresh sheet, so no grid state passes between cases. dropDownGeometry is also
 * tested on its own against a fixed 800 by 600 screen.
 */
#include "GuiTestSupport.h"
#include "controls/ColGridInplaceEdit.h"
#include "controls/ControlGrid.h"
#include "controls/PopupListbox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

const T_Column OriginatorColumn{.Title = "Originator", .Width = 175};
// Pick list order matters to the cases below: Down from the opened list reaches "Compiler", and
// item 2 is "None".
const T_Column TypeColumn{
    .Title = "Type", .Width = 100, .colType = ctEnum, .PickList = {"Editor", "Compiler", "None"}};

// A sheet holding one grid, shown and active.
struct GridSheet {
    // The grid is a child of the window and sits in its layout; the window is shown and activated
    // before any key is sent, so focus and pop-ups behave as they would for a user.
    explicit GridSheet(T_GridColumns columns, QPoint position = {50, 50})
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        grid->setColumns(std::move(columns));
        window.resize(420, 160);
        window.move(position);
        showActive(window);
    }

    // Opens the cell's editor as F2 does.
    TColGridInplaceEdit &edit(int row, int column)
    {
        // The editor lives in the current cell's index widget once F2 has opened it; throwing when
        // none appeared stops a case at once rather than letting it dereference null.
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<TColGridInplaceEdit *>(grid->indexWidget(grid->currentIndex()));
        if (!editor)
            throw std::runtime_error("no editor");
        return *editor;
    }

    QWidget window;
    // Declared after window, so the window already exists when the grid is created with it as
    // parent, and the window deletes the grid as its child.
    TControlGrid *grid = new TControlGrid(&window);
};

// Opens the list with Alt+Down and throws if it does not show, so every caller can rely on a
// visible list.
T_PopupListbox &openList(TColGridInplaceEdit &editor)
{
    QTest::keyClick(&editor, Qt::Key_Down, Qt::AltModifier);
    auto &list = childOf<T_PopupListbox>(editor, "PopupList");
    if (!list.isVisible())
        throw std::runtime_error("list did not open");
    return list;
}

// A key typed into the open list at a moment of the user's keyboard clock.
void typeAt(QWidget &list, QChar character, quint64 msecs)
{
    // The key code is the upper-case character, while the event text keeps the typed case; that
    // lets the case-insensitive search be tested with "c".
    QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier,
                    QString(character));
    // A set timestamp lets the cases place keys on a chosen clock, so the pause between them is
    // tested without waiting; sendEvent delivers the key at once.
    press.setTimestamp(msecs);
    QApplication::sendEvent(&list, &press);
}

// The widget's rectangle in global coordinates, so the editor, its button and its list can be
// compared although they have different parents.
QRect onScreen(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Column 2 has no width, so the designed width is 175 + 100 plus its title's size hint, plus both
// frame edges and the vertical scroll bar.
TEST(ControlGrid, ColumnsGiveTitlesWidthsAndOneEmptyRow)
{
    GridSheet sheet({OriginatorColumn, TypeColumn, {.Title = "Date"}});
    TControlGrid &grid = *sheet.grid;
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Originator");
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Type");
    EXPECT_EQ(grid.columnWidth(0), 175);
    EXPECT_EQ(grid.columnWidth(1), 100);
    // Without a width the column is as wide as its title, and the last
    // column takes whatever room the grid has beyond the designed widths.
    EXPECT_GE(grid.columnWidth(2), grid.horizontalHeader()->sectionSizeHint(2));
    EXPECT_EQ(grid.designedWidth(), 175 + 100 + grid.horizontalHeader()->sectionSizeHint(2) + 2 * grid.frameWidth()
                                        + grid.verticalScrollBar()->sizeHint().width());
    // After widening the grid by 200, the first column keeps 175 and the header spans the whole
    // viewport, which shows that the last column took the spare room.
    grid.resize(grid.designedWidth() + 200, 150);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.columnWidth(0), 175);
    EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width());
    EXPECT_EQ(T_Column().Title, "column");
}

TEST(ControlGrid, ColumnTypeDecidesTheEditorsButton)
{
    struct Case {
        T_Column column;
        T_ColumnButtonStyle style;
    };
    const std::vector<Case> cases{
        {TypeColumn, cbsPick},
        {{.colType = ctMasked}, cbsNone},
        // A pick style without entries shows no button.
        {{.colType = ctMasked, .ButtonStyle = cbsPick}, cbsNone},
        {{.colType = ctEnum}, cbsNone},
        {{.colType = ctList, .PickList = {"A"}}, cbsEllipsis},
        {{.colType = ctDate}, cbsEllipsis},
        {{.colType = ctUnknownDate}, cbsEllipsis},
        {{.colType = ctPresentDate}, cbsEllipsis},
        {{.colType = ctTime}, cbsEllipsis},
        {{.colType = ctUnknownTime}, cbsEllipsis},
        {{.colType = ctLat}, cbsEllipsis},
        {{.colType = ctLong}, cbsEllipsis},
        {{.colType = ctDate, .ButtonStyle = cbsNone}, cbsNone},
    };
    // Each case gets a new sheet; a button, when there is one, must end at the editor's right
    // edge.
    for (const auto &c : cases) {
        GridSheet sheet({c.column});
        TColGridInplaceEdit &editor = sheet.edit(0, 0);
        EXPECT_EQ(editor.editStyle(), c.style) << int(c.column.colType);
        auto *button = editor.findChild<QToolButton *>("EditButton");
        EXPECT_EQ(button != nullptr, c.style != cbsNone) << int(c.column.colType);
        if (button) {
            EXPECT_EQ(onScreen(*button).right(), onScreen(editor).right());
        }
    }
}

TEST(ControlGrid, PlainColumnAcceptsTyping)
{
    GridSheet sheet({{.Title = "Value", .colType = ctMasked, .ButtonStyle = cbsPick}});
    sheet.grid->setFocus();
    sheet.grid->setCurrentCell(0, 0);
    // The first key opens the editor, which then has the focus.
    for (QChar key : QString("12.5"))
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    // Enter hands the text to the grid on the next turn of the event loop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(sheet.grid->cellText(0, 0), "12.5");
}

// Enter in the list closes it and copies the current entry into both the editor and the grid's
// cell.
TEST(ControlGrid, ChoosingFromThePickListFillsTheCell)
{
    GridSheet sheet({OriginatorColumn, TypeColumn});
    TColGridInplaceEdit &editor = sheet.edit(0, 1);
    T_PopupListbox &list = openList(editor);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentItem()->text(), "Compiler");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(editor.text(), "Compiler");
    EXPECT_EQ(sheet.grid->cellText(0, 1), "Compiler");
}

// Pressing the editor's button opens the list at the editor's width; clicking item 2 chooses
// "None" and closes the list.
TEST(ControlGrid, PickListOpensFromTheButtonAndTakesTheClickedEntry)
{
    GridSheet sheet({OriginatorColumn, TypeColumn});
    TColGridInplaceEdit &editor = sheet.edit(0, 1);
    QTest::mousePress(&childOf<QToolButton>(editor, "EditButton"), Qt::LeftButton);
    auto &list = childOf<T_PopupListbox>(editor, "PopupList");
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.width(), editor.width());
    const QPoint none = list.visualItemRect(list.item(2)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, none);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, none);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(sheet.grid->cellText(0, 1), "None");
}

// The list opens on the entry matching the cell's text, and Alt+Up closes it again without
// choosing anything.
TEST(ControlGrid, ClosingTheListWithoutAChoiceKeepsTheCell)
{
    GridSheet sheet({OriginatorColumn, TypeColumn});
    sheet.grid->setCellText(0, 1, "Editor");
    TColGridInplaceEdit &editor = sheet.edit(0, 1);
    T_PopupListbox &list = openList(editor);
    EXPECT_EQ(list.currentItem()->text(), "Editor");
    QTest::keyClick(&list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(sheet.grid->cellText(0, 1), "Editor");
}

TEST(ControlGrid, TypingInTheOpenListSearchesIncrementally)
{
    struct Key {
        QChar character;
        quint64 msecs;
    };
    struct Case {
        std::vector<Key> keys;
        QString selected;
    };
    // A gap of 2100 ms (1000 to 3100) starts a new search, so "N" finds "None", while a gap of
    // 1900 ms keeps building "CN", which matches nothing; the pause that ends a search therefore
    // lies between those two gaps.
    const std::vector<Case> cases{
        {{{'C', 1000}, {'o', 1200}}, "Compiler"},
        {{{'c', 1000}, {'o', 1100}}, "Compiler"},
        {{{'C', 1000}, {'N', 3100}}, "None"},
        // Within the pause "CN" matches nothing and the selection stays.
        {{{'C', 1000}, {'N', 2900}}, "Compiler"},
        {{{'E', 1000}}, "Editor"},
    };
    for (const auto &c : cases) {
        GridSheet sheet({TypeColumn});
        T_PopupListbox &list = openList(sheet.edit(0, 0));
        for (const Key &key : c.keys)
            typeAt(list, key.character, key.msecs);
        ASSERT_TRUE(list.currentItem());
        EXPECT_EQ(list.currentItem()->text(), c.selected);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_EQ(sheet.grid->cellText(0, 0), c.selected);
    }
}

// Backspace discards the search text, so "N" typed only 100 ms after "C" starts afresh and finds
// "None" rather than searching "CN".
TEST(ControlGrid, BackspaceStartsANewSearch)
{
    GridSheet sheet({TypeColumn});
    T_PopupListbox &list = openList(sheet.edit(0, 0));
    typeAt(list, 'C', 1000);
    QTest::keyClick(&list, Qt::Key_Backspace);
    typeAt(list, 'N', 1100);
    EXPECT_EQ(list.currentItem()->text(), "None");
}

TEST(ControlGrid, ListOpensBelowTheCellOrAboveItNearTheBottomOfTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        QPoint windowPosition;
        bool above;
    };
    // The second window sits 70 pixels above the screen's bottom, too low for the list to fit
    // below the cell, so it must open above; in both cases it must stay on screen.
    const std::vector<Case> cases{
        {{50, 50}, false},
        {{50, screen.bottom() - 70}, true},
    };
    for (const auto &c : cases) {
        GridSheet sheet({TypeColumn}, c.windowPosition);
        TColGridInplaceEdit &editor = sheet.edit(0, 0);
        const QRect list = onScreen(openList(editor));
        const QRect cell = onScreen(editor);
        if (c.above)
            EXPECT_LT(list.bottom(), cell.top());
        else
            EXPECT_GT(list.top(), cell.bottom());
        EXPECT_LE(list.bottom(), screen.bottom());
    }
}

// Nine entries with DropDownRows 4 give a list exactly four rows high plus the top and bottom
// frame.
TEST(ControlGrid, ListShowsAtMostDropDownRowsEntries)
{
    T_Column column = TypeColumn;
    column.PickList = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    column.DropDownRows = 4;
    GridSheet sheet({column});
    T_PopupListbox &list = openList(sheet.edit(0, 0));
    const int rowHeight = list.sizeHintForRow(0);
    EXPECT_EQ(list.height(), 4 * rowHeight + 2 * list.frameWidth());
}

TEST(ControlGrid, DropDownGeometry)
{
    // The bottom of this screen is y = 599. A cell ending at 540 puts the list at 540 to 599,
    // which still fits below; a cell ending at 541 would end at 600, so the list moves above: 521
    // - 60 = 461.
    const QRect screen(0, 0, 800, 600);
    struct Case {
        QRect cell;
        QSize list;
        QRect expected;
    };
    const std::vector<Case> cases{
        {QRect(100, 100, 80, 20), QSize(80, 60), QRect(100, 120, 80, 60)},
        {QRect(100, 520, 80, 20), QSize(80, 60), QRect(100, 540, 80, 60)},
        {QRect(100, 521, 80, 20), QSize(80, 60), QRect(100, 461, 80, 60)},
        {QRect(100, 570, 80, 20), QSize(80, 60), QRect(100, 510, 80, 60)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dropDownGeometry(c.cell, c.list, screen), c.expected);
}

// The dialog each column type opens, filled in as a user would, and the
// cell text it gives.
struct DialogCase {
    // The column whose editor button opens the dialog.
    T_Column column;
    // Fills the dialog in as a user would while the script runs it.
    DialogScript::FillIn fillIn;
    // Cell text expected after OK.
    QString text;
};

void pickDay(QDialog &dialog)
{
    childOf<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(2002, 8, 16));
}

void clickButton(QDialog &dialog, const char *name)
{
    click(childOf<QAbstractButton>(dialog, name));
}

// Built once and shared by the OK and Cancel tests. Each cell starts as "A,", so the list dialog
// opens with A checked: End moves to C and Space checks it, giving "A,C,". The time case shows
// that choosing Universal appends "Z", and the coordinate cases show a sign and six decimals.
const std::vector<DialogCase> &dialogCases()
{
    static const std::vector<DialogCase> cases{
        {{.colType = ctDate}, pickDay, "20020816"},
        {{.colType = ctUnknownDate}, [](QDialog &d) { clickButton(d, "ChkUnknown"); }, "Unknown"},
        {{.colType = ctPresentDate}, [](QDialog &d) { clickButton(d, "RBtnPresent"); }, "Present"},
        {{.colType = ctTime},
         [](QDialog &d) {
             typeInto(childOf<QLineEdit>(d, "EdtTime"), "23595999");
             clickButton(d, "RBtnUniversal");
         },
         "23595999Z"},
        {{.colType = ctUnknownTime}, [](QDialog &d) { clickButton(d, "ChkUnknown"); }, "Unknown"},
        {{.colType = ctLat},
         [](QDialog &d) { typeInto(childOf<QLineEdit>(d, "EdtLatitude"), "45.5"); },
         "+45.500000"},
        {{.colType = ctLong},
         [](QDialog &d) { typeInto(childOf<QLineEdit>(d, "EdtLongitude"), "122.25"); },
         "+122.250000"},
        {{.colType = ctList, .PickList = {"A", "B", "C"}},
         [](QDialog &d) {
             auto &list = childOf<QListWidget>(d, "ListBox1");
             QTest::keyClick(&list, Qt::Key_End);
             QTest::keyClick(&list, Qt::Key_Space);
         },
         "A,C,"},
    };
    return cases;
}

// Each column type must run exactly one dialog from its button and write the dialog's text over
// the preset "A,".
TEST(ControlGrid, EllipsisWritesTheDialogsTextIntoTheCellOnOk)
{
    for (const DialogCase &c : dialogCases()) {
        DialogScript prompts(c.fillIn);
        GridSheet sheet({c.column});
        sheet.grid->setCellText(0, 0, "A,");
        TColGridInplaceEdit &editor = sheet.edit(0, 0);
        click(childOf<QToolButton>(editor, "EditButton"));
        EXPECT_EQ(prompts.dialogsRun(), 1);
        EXPECT_EQ(sheet.grid->cellText(0, 0), c.text) << int(c.column.colType);
    }
}

// This opens the dialog with Alt+Down instead of the button, so that path is covered too; on
// Cancel the preset text stays.
TEST(ControlGrid, CancelLeavesTheCellAlone)
{
    for (const DialogCase &c : dialogCases()) {
        DialogScript prompts(c.fillIn, DialogScript::Answer::Cancel);
        GridSheet sheet({c.column});
        sheet.grid->setCellText(0, 0, "A,");
        TColGridInplaceEdit &editor = sheet.edit(0, 0);
        QTest::keyClick(&editor, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(prompts.dialogsRun(), 1);
        EXPECT_EQ(sheet.grid->cellText(0, 0), "A,") << int(c.column.colType);
    }
}

// Alt+Down on a date cell with no editor open runs the dialog straight away and writes its result.
TEST(ControlGrid, AltDownOpensTheDialogBeforeTheEditorIsShown)
{
    DialogScript prompts(pickDay);
    GridSheet sheet({OriginatorColumn, {.Title = "Date", .colType = ctDate}});
    sheet.grid->setFocus();
    sheet.grid->setCurrentCell(0, 1);
    QTest::keyClick(sheet.grid, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(prompts.dialogsRun(), 1);
    EXPECT_EQ(sheet.grid->cellText(0, 1), "20020816");
}

// A date cell's editor ignores typed text, so Return writes back the date the cell held.
TEST(ControlGrid, DateCellsTakeNoTyping)
{
    GridSheet sheet({{.Title = "Date", .colType = ctDate}});
    sheet.grid->setCellText(0, 0, "20020816");
    TColGridInplaceEdit &editor = sheet.edit(0, 0);
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClicks(&editor, "1");
    QTest::keyClick(&editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(sheet.grid->cellText(0, 0), "20020816");
}

// Delete and Backspace take a dialog's value back, in the cell or in its
// open editor; on a cell of a column that takes typing they do nothing
// until an editor is open, in which they edit the text as usual.
TEST(ControlGrid, DeleteAndBackspaceEmptyDateTimeAndCoordinateCells)
{
    struct Case {
        T_Column column;
        const char *value;
        bool emptied;
    };
    const std::vector<Case> cases{
        {{.colType = ctDate}, "20020816", true},
        {{.colType = ctUnknownDate}, "Unknown", true},
        {{.colType = ctPresentDate}, "Present", true},
        {{.colType = ctTime}, "12300000", true},
        {{.colType = ctUnknownTime}, "Unknown", true},
        {{.colType = ctLat}, "+45.500000", true},
        {{.colType = ctLong}, "-122.250000", true},
        {OriginatorColumn, "Ann Lee", false},
        {TypeColumn, "Editor", false},
    };
    for (const auto &c : cases) {
        for (const auto key : {Qt::Key_Delete, Qt::Key_Backspace}) {
            for (const bool editorOpen : {false, true}) {
                // Typing columns are checked only with no editor open, where the keys must leave
                // the value alone; inside an editor they would just edit text.
                if (editorOpen && !c.emptied)
                    continue;
                // Names the column type, key and place in each failure message, because every case
                // shares one assertion.
                const auto where = std::to_string(int(c.column.colType)) + " key " + std::to_string(key)
                    + (editorOpen ? " in the editor" : " on the cell");
                GridSheet sheet({OriginatorColumn, c.column});
                sheet.grid->setCellText(0, 1, c.value);
                QWidget *target = sheet.grid;
                if (editorOpen) {
                    target = &sheet.edit(0, 1);
                } else {
                    sheet.grid->setFocus();
                    sheet.grid->setCurrentCell(0, 1);
                }
                QTest::keyClick(target, key);
                if (editorOpen)
                    QTest::keyClick(target, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(sheet.grid->cellText(0, 1).isEmpty(), c.emptied) << where;
                // Column 0 must stay empty, which shows that the key acted only on the current
                // cell.
                EXPECT_EQ(sheet.grid->cellText(0, 0), "") << where;
            }
        }
    }
}

// A grid of one column holding the rows' texts.
struct FilledGrid : GridSheet {
    // Sizes the grid to the texts first, so each one lands on its own row.
    explicit FilledGrid(const QStringList &rows)
        : GridSheet({OriginatorColumn})
    {
        grid->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            grid->setCellText(row, 0, rows[row]);
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts.append(grid->cellText(row, 0));
        return texts;
    }
};

TEST(ControlGrid, DeleteRowRemovesAMiddleRowAndEmptiesTheLast)
{
    struct Case {
        int current;
        QStringList rows;
    };
    // Deleting row 1 or 0 removes it and moves the rest up; the last row (2) is emptied rather
    // than removed, keeping three rows; with no current row (-1) nothing changes.
    const std::vector<Case> cases{
        {1, {"A", "C"}},
        {0, {"B", "C"}},
        {2, {"A", "B", ""}},
        {-1, {"A", "B", "C"}},
    };
    for (const auto &c : cases) {
        FilledGrid grid({"A", "B", "C"});
        grid.grid->setCurrentCell(c.current, 0);
        grid.grid->DeleteRow();
        EXPECT_EQ(grid.rows(), c.rows) << c.current;
    }
}

// Deleting the last row while its editor holds typed text leaves the row empty, drops that text
// and closes the editor.
TEST(ControlGrid, DeleteRowOnTheLastRowDropsItsOpenEditorsText)
{
    FilledGrid grid({"A", "B"});
    grid.edit(1, 0).setText("typed");
    grid.grid->DeleteRow();
    EXPECT_EQ(grid.rows(), QStringList({"A", ""}));
    EXPECT_EQ(grid.grid->indexWidget(grid.grid->currentIndex()), nullptr);
}

// ClearRows leaves exactly one empty row and keeps the column titles.
TEST(ControlGrid, ClearRowsLeavesOneEmptyRowUnderTheTitles)
{
    FilledGrid grid({"A", "B", "C", "D", "E"});
    grid.grid->ClearRows();
    EXPECT_EQ(grid.rows(), QStringList({""}));
    EXPECT_EQ(grid.grid->horizontalHeaderItem(0)->text(), "Originator");
}

// AppendRow adds one empty row after the existing ones and leaves their text as it was.
TEST(ControlGrid, AppendRowAddsAnEmptyRowAtTheEnd)
{
    FilledGrid grid({"A"});
    grid.grid->AppendRow();
    EXPECT_EQ(grid.rows(), QStringList({"A", ""}));
}

} // namespace
} // namespace tarnwick
