/*
 * Drives the main window's problems panel through its menu item, the File menu and a properties
 * sheet. It checks the panel's title counts and rows against a record with one bad publication
 * date and one unlisted status value. The fixture writes that record in its constructor, and
 * openRecord passes its path to the scripted open prompt. The helpers read the rows as "place
 * (number)" strings, find the visible sheet and snapshot every node's StateIndex. Stored settings
 * are cleared before the window is shown, so a panel left open by one test cannot carry into the
 * next.
 */
#include "check/ProblemListModel.h"
#include "check/ProblemsPanel.h"
#include "core/check/CheckFixture.h"
#include "sheets/SheetTestSupport.h"
#include "workspace/MainFormFixture.h"

#include <QComboBox>
#include <QMdiArea>
#include <QSettings>
#include <QTreeView>

namespace tarnwick::testing {
namespace {

// The main window over the designed tree, with a record that has an error
// in its citation and a value outside its list in its status.
struct ProblemsPanelTest : MainFormFixture {
    // Builds the window over the designed tree and writes the faulty record into the fixture's
    // folder; nothing is opened yet, so each test chooses when the record arrives.
    ProblemsPanelTest()
    {
        // Every test starts as the first run did.
        QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick95")).clear();
        showWindow(sectionTreeRows());
        // Swaps the complete record's publication date for one the checker reports as an error,
        // the "Publication Date (8.2)" row the tests expect.
        const auto text = completeRecordWith("Publication_Date: 19970300", "Publication_Date: 19971332");
        const auto at = text.find("Progress: Complete");
        // "Progress: Complete" is 18 characters, so the replace covers exactly that value and puts
        // a same-length value outside the list in its place, which gives the one warning; the text
        // must contain the searched value, because find would otherwise return npos and replace
        // would throw.
        record = folder.write("roads.met", std::string(text).replace(at, 18, "Progress: Finished"));
    }

    void openRecord()
    {
        // Queues the record's path as the answer to the file prompt, so triggering Open reads it
        // without a dialog appearing.
        prompts.fileNames.push_back(QString::fromStdString(record));
        menuItem("Open1")->trigger();
    }

    ProblemsPanel &panel() { return *window->problemsPanel(); }
    QTreeView &list() { return *panel().problemView(); }

    // Joins each row's place and number columns as "place (number)", for example
    // "Identification/Status/Progress (1.4.1)", in the model's row order.
    QStringList shownRows()
    {
        QStringList rows;
        auto *model = list().model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, ProblemListModel::PlaceColumn).data().toString() + " ("
                        + model->index(row, ProblemListModel::NumberColumn).data().toString() + ")";
        return rows;
    }

    // Clicks the row's message cell first so it becomes current, as a user's first click would,
    // and then double-clicks the same point.
    void doubleClickRow(int row)
    {
        const auto centre = list().visualRect(list().model()->index(row, ProblemListModel::MessageColumn)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, centre);
    }

    // Returns the first properties sheet among the area's windows that is not hidden, or null when
    // none is open; callers assert on null before using it.
    TFrmPropertiesPages *openSheet()
    {
        for (auto *child : window->childArea()->subWindowList()) {
            if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(child); sheet && !sheet->isHidden())
                return sheet;
        }
        return nullptr;
    }

    // Records every node's StateIndex in tree order, so a test can show that an action left every
    // chosen alternative as it was.
    std::vector<int> radioMarks()
    {
        std::vector<int> marks;
        for (const auto *shown : window->project().Tree().nodesInOrder())
            marks.push_back(shown->StateIndex);
        return marks;
    }

    // Path of the written record, returned by folder.write and handed to the open prompt.
    std::string record;
};

// A new project shows two errors, opening the record replaces them with its own one error and one
// warning, New brings back the two errors, and closing the panel unchecks its menu item.
TEST_F(ProblemsPanelTest, TheWindowMenuOpensThePanelThatListsTheRecordsProblems)
{
    EXPECT_FALSE(panel().isVisible());
    menuItem("Problems1")->trigger();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(menuItem("Problems1")->isChecked());
    // A new project lacks its two mandatory sections.
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Problems: 2 errors, 0 warnings"));

    openRecord();
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Problems: 1 error, 1 warning"));
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("Identification/Citation/Publication Date (8.2)"),
                                        QStringLiteral("Identification/Status/Progress (1.4.1)")}));

    menuItem("New1")->trigger();
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Problems: 2 errors, 0 warnings"));

    panel().close();
    EXPECT_FALSE(menuItem("Problems1")->isChecked());
}

// The record opens while the panel is still hidden, yet the panel's title is current as soon as
// the menu shows it.
TEST_F(ProblemsPanelTest, AHiddenPanelCatchesUpWhenShown)
{
    openRecord();
    menuItem("Problems1")->trigger();
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Problems: 1 error, 1 warning"));
}

TEST_F(ProblemsPanelTest, ADoubleClickSelectsTheNodeAndOpensItsSheetAndApplyRefreshes)
{
    menuItem("Problems1")->trigger();
    openRecord();
    // Collapses everything first, so Identification being expanded afterwards can only come from
    // the double click.
    view().collapseAll();
    const auto marks = radioMarks();

    // Row 1 is the status warning, since openRecord lists the citation error first.
    doubleClickRow(1);

    auto &status = node("Status");
    EXPECT_EQ(view().selectedNode(), &status);
    EXPECT_EQ(window->CurrentNode(), &status);
    EXPECT_TRUE(view().isExpanded(indexOf(node("Identification"))));
    // Only the way to the node opens, and no alternative is chosen on it.
    EXPECT_FALSE(view().isExpanded(indexOf(node("Spatial Reference"))));
    EXPECT_EQ(radioMarks(), marks);
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Identification - Data Set Status"));

    // Choosing a listed progress value and applying the sheet clears the warning, so the title
    // drops to one error and only the date row remains.
    chooseEntry(control<QComboBox>(*sheet, "CmbProgress"), QStringLiteral("Complete"));
    testing::click(*sheet, "BtnApply");
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Problems: 1 error, 0 warnings"));
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("Identification/Citation/Publication Date (8.2)")});
}

// Closing the window stores whether the panel is shown, and a new window restores it; once the
// panel has been closed, the next window starts without it.
TEST_F(ProblemsPanelTest, ThePanelIsShownAgainInTheNextRun)
{
    menuItem("Problems1")->trigger();
    window->close();
    showWindow(sectionTreeRows());
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(menuItem("Problems1")->isChecked());

    panel().close();
    window->close();
    showWindow(sectionTreeRows());
    EXPECT_FALSE(panel().isVisible());
}

} // namespace
} // namespace tarnwick::testing
