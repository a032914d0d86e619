/*
 * Checks the fixed layout of the main window: the menu bar's menus with shortcuts and separators,
 * and the tool buttons' order, hints and enabled states. It also covers the left pane's two tabs,
 * and the split bar's limits and remembered width. Arrange restores both the split and an active
 * child window. Each test runs on a freshly shown window with settings cleared by the fixture.
 */
#include "MainFormFixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>

namespace tarnwick {
namespace {

using namespace testing;

using MainWindowLayout = MainFormFixture;

// Captions of a menu's items, with "-" for a separator.
QStringList itemsOf(const QMenu *menu)
{
    QStringList items;
    for (const auto *action : menu->actions()) {
        // Separators show as "-", and a shortcut is appended after a tab, so "&New" with Ctrl+N
        // reads "&New\tCtrl+N".
        QString item = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->shortcut().isEmpty())
            item += QLatin1Char('\t') + action->shortcut().toString();
        items << item;
    }
    return items;
}

TEST_F(MainWindowLayout, MenusHoldTheirItemsShortcutsAndSeparators)
{
    EXPECT_EQ(window->windowTitle(), "New Project[*] - Tarnwick95");
    EXPECT_FALSE(window->isWindowModified());
    const std::vector<std::pair<QString, QStringList>> menus{
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "Recent &Files", "-",
          "&Import XML...", "&Export XML...", "-", "&Print...\tCtrl+P", "Print &FGDC Standard", "-", "E&xit"}},
        {"&Edit", {"&Copy\tCtrl+C", "Select A&ll\tCtrl+A", "-", "&Find\tCtrl+F", "Find &Next\tF3"}},
        {"&Project", {"Build &metadata file", "Build &Section", "-", "&Fill from Data Set..."}},
        {"FGDC &Standard", {"&Link To Tree", "Full &Window", "-", "&Version"}},
        {"&Window", {"&Properties", "Current &File", "P&roblems", "-", "&Arrange"}},
        {"&Help", {"&User Guide", "&About..."}},
    };
    const auto bar = window->menuBar()->actions();
    // Asserted rather than expected, so the loop below never indexes past the end of the bar.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(bar[static_cast<qsizetype>(i)]->text(), menus[i].first);
        EXPECT_EQ(itemsOf(bar[static_cast<qsizetype>(i)]->menu()), menus[i].second);
    }
    EXPECT_TRUE(menuItem("LinkToTree1")->isChecked());
    EXPECT_TRUE(menuItem("CurrentFile1")->isCheckable());
    EXPECT_TRUE(menuItem("Problems1")->isCheckable());
    // With no project node selected, these actions start disabled.
    for (const char *initiallyDisabled : {"Copy1", "SelectAll1", "Find1", "FindNext1", "BuildAll1", "BuildSection1", "Pro1"})
        EXPECT_FALSE(menuItem(initiallyDisabled)->isEnabled()) << initiallyDisabled;
}

TEST_F(MainWindowLayout, ToolButtonsShowShortHintsAsTooltipsAndLongHintsInTheStatusLine)
{
    struct Button {
        const char *name;
        const char *shortHint;
        const char *longHint;
        bool enabled;
    };
    const std::vector<Button> buttons{
        {"SpbNew", "New", "Create a new project", true},
        {"SpBOpen", "Open", "Open an existing project", true},
        {"SpBSave", "Save", "Save current project", true},
        {"SpdBSaveAs", "Save As", "Save current project under new name", true},
        {"SpBCopy", "Copy", "Copy selcted text to clipboard", false},
        {"SpbFind", "Find...", "Find text in current document", false},
        {"SpBFindNext", "Find Next", "Find next occurrence of text in current document", false},
        {"SpbRun", "Build metadata file", "Build master metadata file", false},
        {"SpbProp", "Properties", "Display the properties of the current tree selection", false},
        {"SpBViewFile", "Current File", "Display current Metadata file ", true},
        {"SpBTile", "Arrange", "Arrange main window to original configuration", true},
    };
    auto *hintPanel = window->findChild<QLabel *>(QStringLiteral("HintPanel"));
    // Starts below any x, so the first button passes at x 0, and each later button must lie
    // further right.
    int left = -1;
    for (const auto &expected : buttons) {
        auto *button = toolButton(expected.name);
        ASSERT_TRUE(button) << expected.name;
        EXPECT_EQ(button->toolTip(), expected.shortHint);
        EXPECT_EQ(button->isEnabled(), expected.enabled) << expected.name;
        EXPECT_GT(button->x(), left) << expected.name << " keeps its place";
        left = button->x();
        // The test sends the status tip event a hover would produce, and expects the long hint in
        // the hint panel.
        QStatusTipEvent hover(button->statusTip());
        QCoreApplication::sendEvent(button, &hover);
        EXPECT_EQ(hintPanel->text(), expected.longHint);
    }
    EXPECT_TRUE(toolButton("SpBViewFile")->isCheckable());

    // A menu action's status text must reach the same hint panel as a tool button's.
    menuItem("Pro1")->showStatusText(window.get());
    EXPECT_EQ(hintPanel->text(), "Display the properties of the current tree selection");
}

TEST_F(MainWindowLayout, TheLeftPaneHoldsTheProjectAndTheStandard)
{
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "New Project");
    EXPECT_EQ(pages->tabText(1), "FGDC Standard");
    EXPECT_EQ(pages->widget(0), &view());
    auto *standard = window->findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
    EXPECT_TRUE(standard->isReadOnly());
    EXPECT_TRUE(standard->toPlainText().contains("Identification Information --"));
    EXPECT_FALSE(standard->document()->isModified());
    // The left pane starts at its designed width, which must be at least 294 pixels.
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("PnlLeft"))->width(), window->designedLeftPaneWidth());
    EXPECT_GE(window->designedLeftPaneWidth(), 294);
}

TEST_F(MainWindowLayout, SelectingANodeFindsItsPlaceInTheStandard)
{
    auto *standard = window->findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
    // The short text holds both rows' standardNumber strings, so the selection shows which string
    // was searched for each node.
    standard->setPlainText(QStringLiteral("1 Identification Information -- ... 1.4 Status: progress ..."));
    click(node("Status"));
    EXPECT_EQ(standard->textCursor().selectedText(), " 1.4 ");
    click(node("Identification"));
    EXPECT_EQ(standard->textCursor().selectedText(), "Identification Information --");
}

TEST_F(MainWindowLayout, TheSplitBarStopsTwentySevenPixelsFromEitherEdge)
{
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("Splitter"));
    auto *leftPane = window->findChild<QWidget *>(QStringLiteral("PnlLeft"));
    auto *handle = splitter->handle(1);
    // Drags start from the middle of the handle between the two panes.
    const QPoint grip(handle->width() / 2, handle->height() / 2);

    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // A drag of 2000 pixels goes well past either edge, so the split bar must stop at its 27 pixel
    // limit.
    QTest::mouseMove(handle, grip - QPoint(2000, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(2000, 0));
    EXPECT_EQ(leftPane->width(), 27);

    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(2000, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(2000, 0));
    // The right pane's width is the splitter's width less the left pane and the handle.
    EXPECT_EQ(splitter->width() - leftPane->width() - splitter->handleWidth(), 27);

    // Arrange returns the split to the designed width, whatever dragging did.
    QTest::mouseClick(toolButton("SpBTile"), Qt::LeftButton);
    EXPECT_EQ(leftPane->width(), window->designedLeftPaneWidth());
}

TEST_F(MainWindowLayout, TheWidthGivenToTheTreePaneIsKeptForTheNextWindow)
{
    auto *handle = window->findChild<QSplitter *>(QStringLiteral("Splitter"))->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(120, 0));
    const int widened = window->findChild<QWidget *>(QStringLiteral("PnlLeft"))->width();
    ASSERT_GT(widened, window->designedLeftPaneWidth());

    // The fixture clears settings only when it is built, so the new window reads the width the old
    // one kept.
    showWindow(guiTestTreeRows());
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("PnlLeft"))->width(), widened);
}

TEST_F(MainWindowLayout, ArrangeRestoresTheActiveChildWindow)
{
    auto *child = window->sheetArea().addSubWindow(new QLabel(QStringLiteral("child")));
    child->show();
    // The child is moved off the origin and then maximized, so Arrange must both restore it and
    // put it back at the origin.
    child->move(80, 60);
    child->showMaximized();
    menuItem("Arrange1")->trigger();
    EXPECT_FALSE(child->isMaximized());
    EXPECT_EQ(child->pos(), QPoint(0, 0));
}

} // namespace
} // namespace tarnwick
