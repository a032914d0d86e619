/*
 * Drives the program's main window over the designed section tree to check how property sheets
 * behave in its child-window area. A double click on a node opens its sheet, and only one sheet is
 * open at a time. Clicks elsewhere bring the open sheet forward, every way of closing asks about
 * unsaved typing, keys turn the pages, and a sheet keeps the size the user gave it. The fixture's
 * scripted answers reply to prompts, and deleteClosedSheets removes closed sheets before the child
 * windows are looked at again.
 */
#include "sheets/SheetTestSupport.h"
#include "model/MetaItem.h"
#include "workspace/MainFormFixture.h"

#include <QApplication>

#include <QComboBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

// The program's own main window over the designed section tree.
struct MainWindowSheets : MainFormFixture {
    // Each test starts with the window already shown on the tree's rows, so nodes can be clicked
    // at once.
    MainWindowSheets() { showWindow(sectionTreeRows()); }

    // Returns the first child window that is a property sheet and is not hidden, or null. A closed
    // sheet can stay in the list until its deferred deletion, hidden, and is passed over.
    TFrmPropertiesPages *openSheet()
    {
        for (auto *child : window->childArea()->subWindowList()) {
            if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(child); sheet && !sheet->isHidden())
                return sheet;
        }
        return nullptr;
    }
};

TEST_F(MainWindowSheets, ADoubleClickOpensTheSheetAndOkShowsTheCheckMark)
{
    auto &status = node("Status");
    doubleClick(status);
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Identification - Data Set Status"));
    EXPECT_TRUE(window->SheetOpen());
    EXPECT_FALSE(menuItem("Pro1")->isEnabled());

    // Both lists are set with arrow keys, so the sheet sees the changes as a user's.
    chooseEntry(control<QComboBox>(*sheet, "CmbProgress"), QStringLiteral("Planned"));
    chooseEntry(control<QComboBox>(*sheet, "CmbUpdate"), QStringLiteral("Monthly"));
    // OK applies and closes, but the closed sheet is only deleted once the deferred deletions are
    // sent.
    testing::click(*sheet, "BtnOk");
    deleteClosedSheets();

    EXPECT_FALSE(window->SheetOpen());
    // Status shows the key image with the complete overlay, and its parent Identification now
    // shows the partial one.
    expectShown(status, NodeImage::Key, NodeOverlay::Complete);
    EXPECT_EQ(node("Identification").OverlayIndex, NodeOverlay::Partial);
    EXPECT_TRUE(window->isModified());
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
}

TEST_F(MainWindowSheets, OnlyOneSheetIsOpenAtATime)
{
    doubleClick(node("Description"));
    auto *first = openSheet();
    ASSERT_NE(first, nullptr);
    // A double click on another node offers to close the open sheet first;
    // cancelling keeps it open and in front.
    prompts.answers = {QMessageBox::Cancel};
    doubleClick(node("Status"));
    // The question names the section of the open sheet, not the node just double-clicked.
    EXPECT_EQ(prompts.shown, QStringList{"question: Save changes to Description section ?"});
    EXPECT_EQ(openSheet(), first);
    EXPECT_EQ(window->childArea()->activeSubWindow(), first);

    // No discards the Description sheet and lets the double click go on to open the sheet for
    // Status.
    prompts.answers = {QMessageBox::No};
    doubleClick(node("Status"));
    deleteClosedSheets();
    ASSERT_NE(openSheet(), nullptr);
    EXPECT_EQ(openSheet()->windowTitle(), QStringLiteral("Identification - Data Set Status"));
    // Only the new sheet remains once the old one's deferred deletion has run.
    EXPECT_EQ(window->childArea()->subWindowList().size(), 1);
    EXPECT_EQ(view().selectedNode(), &node("Status"));
}

TEST_F(MainWindowSheets, AClickInTheTreeBringsTheOpenSheetToTheFrontAndSaysWhy)
{
    doubleClick(node("Description"));
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is deactivated first, so the check below proves that the click in the tree brought
    // it forward.
    window->childArea()->setActiveSubWindow(nullptr);
    click(node("Status"));
    EXPECT_EQ(window->childArea()->activeSubWindow(), sheet);
    EXPECT_EQ(window->statusBar()->currentMessage(), "The open property sheet must be closed first.");
    EXPECT_EQ(view().selectedNode(), &node("Description")) << "the tree keeps its selection";

    window->statusBar()->clearMessage();
    // The properties command is refused the same way while a sheet is open, and the open sheet is
    // left as it was.
    window->run(Command::PropertiesOfSelection);
    EXPECT_EQ(window->statusBar()->currentMessage(), "The open property sheet must be closed first.");
    EXPECT_EQ(openSheet(), sheet);
}

TEST_F(MainWindowSheets, PropertiesOnANodeWithoutASheetSaysSo)
{
    // Identification has no sheet of its own, so Properties only reports that in the status bar.
    click(node("Identification"));
    window->run(Command::Properties);
    EXPECT_FALSE(window->SheetOpen());
    EXPECT_EQ(window->statusBar()->currentMessage(), "\"Identification\" has no property sheet.");
}

// The ways a user closes a sheet besides its buttons.
struct CloseWay {
    const char *name;
    // Receives the open sheet. The key ways ignore it and press on whatever has the focus, so the
    // test first puts the focus inside the sheet.
    std::function<void(TFrmPropertiesPages &)> close;
};

void pressOnFocus(QKeySequence keys)
{
    // The keys go to the focused widget, as a user's would, rather than to a widget chosen by the
    // test.
    QTest::keySequence(QApplication::focusWidget(), keys);
}

// The closing test below tries each entry in turn and uses its name as the scoped trace.
const std::vector<CloseWay> closeWays{
    {"close box", [](TFrmPropertiesPages &sheet) { sheet.close(); }},
    {"Esc", [](TFrmPropertiesPages &) { pressOnFocus(QKeySequence(Qt::Key_Escape)); }},
    {"Ctrl+F4", [](TFrmPropertiesPages &) { pressOnFocus(QKeySequence(Qt::CTRL | Qt::Key_F4)); }},
};

TEST_F(MainWindowSheets, EveryWayOfClosingAsksAboutTypedTextAndFocusGoesBackToTheTree)
{
    auto &description = node("Description");
    // This is the model item bound to the memo, checked after each close to see whether the typed
    // text reached it.
    auto &abstract = static_cast<TMetaMemoItem &>(*description.Data->FindByName("MemAbstract"));
    for (const auto &way : closeWays) {
        SCOPED_TRACE(way.name);
        // Cleared each round, so the question checks only see the prompts of this way of closing.
        prompts.shown.clear();
        doubleClick(description);
        auto *sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        auto &memo = control<QPlainTextEdit>(*sheet, "MemAbstract");
        // The focus must be inside the memo for Esc and Ctrl+F4 to reach the sheet.
        memo.setFocus();
        QTest::keyClicks(&memo, QStringLiteral("Roads of the county"));

        prompts.answers = {QMessageBox::Cancel};
        way.close(*sheet);
        EXPECT_EQ(prompts.shown, QStringList{"question: Save changes to Description section ?"});
        ASSERT_EQ(openSheet(), sheet) << "cancelled: the sheet and its text stay";
        EXPECT_EQ(memo.toPlainText(), "Roads of the county");

        prompts.answers = {QMessageBox::No};
        memo.setFocus();
        way.close(*sheet);
        deleteClosedSheets();
        EXPECT_EQ(openSheet(), nullptr);
        // No throws the typed text away, so the stored lines stay empty.
        EXPECT_TRUE(abstract.Lines.empty());
        // After the sheet closes, the focus returns to the tree view and the tree keeps
        // Description selected.
        EXPECT_TRUE(view().hasFocus());
        EXPECT_EQ(view().selectedNode(), &description);

        // Unchanged, the sheet closes without a question.
        prompts.shown.clear();
        doubleClick(description);
        ASSERT_NE(openSheet(), nullptr);
        control<QPlainTextEdit>(*openSheet(), "MemAbstract").setFocus();
        way.close(*openSheet());
        deleteClosedSheets();
        EXPECT_EQ(openSheet(), nullptr);
        // Nothing was typed since the sheet opened, so closing raises no question.
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
    // Yes keeps the text.
    doubleClick(description);
    auto &memo = control<QPlainTextEdit>(*openSheet(), "MemAbstract");
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("Kept"));
    // Yes after Esc stores the typed text as the memo's single line.
    prompts.answers = {QMessageBox::Yes};
    pressOnFocus(QKeySequence(Qt::Key_Escape));
    deleteClosedSheets();
    EXPECT_EQ(abstract.Lines, std::vector<std::string>{"Kept"});
}

TEST_F(MainWindowSheets, CtrlTabAndCtrlPageKeysTurnThePagesAndTabLeavesAMemo)
{
    doubleClick(node("Description"));
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto &pages = control<QTabWidget>(*sheet, "PageControl1");
    pages.setCurrentIndex(0);
    auto &memo = control<QPlainTextEdit>(*sheet, "MemAbstract");
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("Roads"));
    // Tab leaves the memo without adding a tab character, so its text stays "Roads".
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_FALSE(memo.hasFocus());
    EXPECT_EQ(memo.toPlainText(), "Roads");

    struct Case {
        QKeySequence keys;
        int page;
    };
    // Starting on page 0, each expected index follows from the one before: Ctrl+Tab goes to 1,
    // Ctrl+PageDown to 2, Ctrl+PageUp back to 1, and Ctrl+Shift+Backtab to 0.
    const std::vector<Case> cases{
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 2},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), 0},
    };
    for (const auto &c : cases) {
        // The focus goes back into the memo each time, so every key sequence starts from inside
        // the memo.
        memo.setFocus();
        QTest::keySequence(&memo, c.keys);
        EXPECT_EQ(pages.currentIndex(), c.page) << c.keys.toString().toStdString();
    }
    // None of the page keys added text to the memo.
    EXPECT_EQ(memo.toPlainText(), "Roads");
}

TEST_F(MainWindowSheets, ASheetReopensAtTheSizeTheUserGaveIt)
{
    doubleClick(node("Description"));
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    const QSize opened = sheet->size();
    // The sheet is made 20 pixels shorter. The assertion below stops the test if the resize did
    // not take effect.
    sheet->resize(opened - QSize(0, 20));
    const QSize given = sheet->size();
    ASSERT_NE(given, opened);
    // Even after Cancel, the reopened sheet must come back at the size it was given.
    testing::click(*sheet, "BtnCancel");
    deleteClosedSheets();
    doubleClick(node("Description"));
    ASSERT_NE(openSheet(), nullptr);
    EXPECT_EQ(openSheet()->size(), given);
}

TEST_F(MainWindowSheets, TheCitationSheetFitsTheWindowAtItsDefaultSize)
{
    doubleClick(node("Citation"));
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // The viewport's own rectangle, in its own coordinates, is what the sheet's geometry is
    // compared with.
    const QRect area = window->childArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sheet->geometry())) << "the sheet is cut off";
    auto &pages = control<QTabWidget>(*sheet, "PageControl1");
    const auto *bar = pages.tabBar();
    const QRect current = bar->tabRect(bar->currentIndex());
    EXPECT_TRUE(bar->rect().contains(current)) << "the page it opens on is hidden";
    // tabRect is relative to the tab bar, so the tab's corner is mapped into viewport coordinates
    // before the check.
    const QPoint inArea = bar->mapTo(window->childArea()->viewport(), current.bottomRight());
    EXPECT_TRUE(area.contains(inArea));
    const auto &okButton = control<QWidget>(*sheet, "BtnOk");
    // The OK button's bottom-right corner must lie inside the viewport too.
    EXPECT_TRUE(area.contains(okButton.mapTo(window->childArea()->viewport(), okButton.rect().bottomRight())));
}

} // namespace
} // namespace tarnwick::testing
