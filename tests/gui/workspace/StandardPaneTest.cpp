/*
 * Tests the main window's standard pane, the text edit on the second tab, together with the
 * document commands around it and the file viewer. The StandardPane fixture shows the window
 * active, switches tabs by clicking the tab bar (index 1 is the standard page, 0 the project
 * page), drives the find dialogs by typing and pressing Find Next, and lists which copy, select
 * and find commands are enabled. The tests cover node clicks that scroll and select in the pane,
 * which page or viewer decides what the commands offer and act on, Full Window, find with
 * wrap-around, printing, and the help commands. StandardPaneWithViewer first opens a project
 * through a queued file name and shows it in the viewer, so its tests start with the viewer
 * focused.
 */
#include "MainFormFixture.h"

#include "controls/GuiTestSupport.h"
#include "standard/FindDialog.h"
#include "standard/StandardWindow.h"
#include "support/PdfPrintout.h"
#include "workspace/FileView.h"
#include "standard/TextFinder.h"
#include "workspace/SectionTreeBuilder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace tarnwick {
namespace {

using namespace testing;

class StandardPane : public MainFormFixture {
protected:
    // Shows the window active, so focus checks reflect real keyboard focus.
    StandardPane() { showActive(*window); }

    QTextEdit &pane() { return *window->standardPane(); }
    QTabWidget &pages() { return *window->findChild<QTabWidget *>(QStringLiteral("PageControl1")); }
    FindDialog &findDialog(const char *name) { return childOf<FindDialog>(*window, name); }

    // Brings the main window back in front of the find dialog and puts the
    // focus into `widget`, as a user's click would.
    void focus(QWidget &widget)
    {
        // The find dialog can take activation; setFocus only gives a widget focus once its window
        // is active.
        showActive(*window);
        widget.setFocus();
    }

    void showStandardPage()
    {
        // The tab is clicked at its centre rather than set by index, so the tab bar reacts as it
        // does to a user.
        QTest::mouseClick(pages().tabBar(), Qt::LeftButton, {}, pages().tabBar()->tabRect(1).center());
    }

    void showProjectPage()
    {
        QTest::mouseClick(pages().tabBar(), Qt::LeftButton, {}, pages().tabBar()->tabRect(0).center());
    }

    // Types the text into the find dialog and presses its Find Next button.
    static void search(FindDialog &dialog, const QString &text, bool matchCase = false)
    {
        typeInto(childOf<QLineEdit>(dialog, "EdtFindText"), text);
        // Set on every search, so a search without matchCase clears an earlier true.
        childOf<QCheckBox>(dialog, "ChkMatchCase").setChecked(matchCase);
        tarnwick::click(childOf<QPushButton>(dialog, "BtnFindNext"));
    }

    // Which of the document commands are enabled, menu items and tool buttons.
    QStringList enabledDocumentCommands()
    {
        // Menu items come first, then tool buttons, each in the listed order; the tests compare
        // whole lists in this order.
        QStringList enabled;
        for (const char *item : {"Copy1", "SelectAll1", "Find1", "FindNext1"}) {
            if (menuItem(item)->isEnabled())
                enabled << QLatin1String(item);
        }
        for (const char *button : {"SpBCopy", "SpbFind", "SpBFindNext"}) {
            if (toolButton(button)->isEnabled())
                enabled << QLatin1String(button);
        }
        return enabled;
    }

    // selectedText joins lines with U+2029 rather than '\n'; the multi-line find case relies on
    // this.
    static QString selected(const QTextEdit &edit) { return edit.textCursor().selectedText(); }
};

TEST_F(StandardPane, SelectingANodeSelectsTheFirstPlaceOfItsSectionInTheStandard)
{
    showWindow(sectionTreeRows());
    showActive(*window);
    struct Case {
        const char *node;
        const char *selection;
        // The entry the selection lies in: the element's own, not a mention elsewhere.
        const char *entry;
    };
    // For example, clicking Spatial Domain selects the section number " 1.5 " inside the block "
    // 1.5 Spatial Domain", not the name.
    const std::vector<Case> cases{
        {"Spatial Domain", " 1.5 ", " 1.5 Spatial Domain"},
        {"Data Quality", "Data Quality Information --", "Data Quality Information --"},
        {"Identification", "Identification Information --", "Identification Information --"},
    };
    for (const auto &[text, selection, entry] : cases) {
        click(node(text));
        EXPECT_EQ(selected(pane()), selection) << text;
        EXPECT_TRUE(pane().textCursor().block().text().startsWith(entry)) << text;
    }
    // The section's entry is shown at the top of the pane, also when the
    // tree chose it while the pane was behind the project page and the
    // window has changed its size since.
    const auto top = [this] { return pane().cursorRect().top() - pane().document()->documentMargin(); };
    click(node("Spatial Domain"));
    // The resize happens while the project page is in front and the pane is hidden.
    window->resize(window->size() + QSize(300, 100));
    showStandardPage();
    EXPECT_NEAR(top(), 0, 2);
    showProjectPage();
    click(node("Data Quality"));
    showStandardPage();
    EXPECT_NEAR(top(), 0, 2);
    // A positive scroll value shows the pane actually scrolled, and that the entry was not simply
    // at the top already.
    EXPECT_GT(pane().verticalScrollBar()->value(), 0);
    showProjectPage();

    // Link To Tree only sets its mark; the pane follows the tree either way.
    menuItem("LinkToTree1")->trigger();
    EXPECT_FALSE(menuItem("LinkToTree1")->isChecked());
    click(node("Identification"));
    EXPECT_EQ(selected(pane()), "Identification Information --");
}

TEST_F(StandardPane, ThePageInFrontDecidesWhichDocumentCommandsAreOffered)
{
    // The project page is in front at start, so no document command is enabled.
    EXPECT_TRUE(enabledDocumentCommands().isEmpty());

    showStandardPage();
    EXPECT_TRUE(pane().hasFocus());
    // FindNext1 and SpBFindNext are missing because no search has run yet.
    EXPECT_EQ(enabledDocumentCommands(), (QStringList{"Copy1", "SelectAll1", "Find1", "SpBCopy", "SpbFind"}));

    // Find Next is offered once a search ran.
    menuItem("Find1")->trigger();
    search(findDialog("FindDialog1"), "Status");
    EXPECT_TRUE(menuItem("FindNext1")->isEnabled());
    EXPECT_TRUE(toolButton("SpBFindNext")->isEnabled());

    // The find dialog holds activation, so the window is brought back before the tab is clicked.
    showActive(*window);
    showProjectPage();
    EXPECT_TRUE(view().hasFocus());
    EXPECT_TRUE(enabledDocumentCommands().isEmpty());
}

TEST_F(StandardPane, FullWindowMovesTheStandardIntoAWindowOfItsOwnAndBack)
{
    showStandardPage();
    menuItem("FullWindow1")->trigger();
    auto *standardWindow = window->standardWindow();
    EXPECT_TRUE(standardWindow->isVisible());
    EXPECT_EQ(standardWindow->windowTitle(), "Metadata Reference");
    EXPECT_TRUE(standardWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    // With the pane in its own window, its tab is hidden, the project page stays current and no
    // document command is offered.
    EXPECT_EQ(pages().currentIndex(), 0);
    EXPECT_FALSE(pages().isTabVisible(1));
    EXPECT_TRUE(menuItem("FullWindow1")->isChecked());
    EXPECT_FALSE(menuItem("LinkToTree1")->isEnabled());
    EXPECT_TRUE(enabledDocumentCommands().isEmpty());

    menuItem("FullWindow1")->trigger();
    EXPECT_FALSE(standardWindow->isVisible());
    EXPECT_TRUE(pages().isTabVisible(1));
    EXPECT_FALSE(menuItem("FullWindow1")->isChecked());
    EXPECT_TRUE(menuItem("LinkToTree1")->isEnabled());

    // Closing the window hides it and brings the tab back, as Full Window does.
    menuItem("FullWindow1")->trigger();
    standardWindow->close();
    // Closing hides the same window object rather than replacing it.
    EXPECT_EQ(window->standardWindow(), standardWindow);
    EXPECT_FALSE(standardWindow->isVisible());
    EXPECT_TRUE(pages().isTabVisible(1));
    EXPECT_FALSE(menuItem("FullWindow1")->isChecked());
    EXPECT_TRUE(menuItem("LinkToTree1")->isEnabled());
}

TEST_F(StandardPane, FindSearchesThePaneForwardThenOnceFromTheTop)
{
    // "identification" occurs without regard to case at 0, at 34 ("Identification Information --
    // the " is 34 characters long) and as "IDENTIFICATION".
    pane().setPlainText("Identification Information -- the identification of a data set. IDENTIFICATION ends.");
    showStandardPage();
    menuItem("Find1")->trigger();
    auto &dialog = findDialog("FindDialog1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(findDialog("FindDialog2").isVisible());

    search(dialog, "identification");
    EXPECT_EQ(selected(pane()), "Identification");
    menuItem("FindNext1")->trigger();
    // The second hit starts at offset 34.
    EXPECT_EQ(pane().textCursor().selectionStart(), 34);
    menuItem("FindNext1")->trigger();
    EXPECT_EQ(selected(pane()), "IDENTIFICATION");
    EXPECT_TRUE(prompts.shown.isEmpty());

    // After the last hit the user is told, and the search goes on from the top.
    menuItem("FindNext1")->trigger();
    EXPECT_EQ(prompts.shown, QStringList{"information: Search Completed."});
    // After the message, the search wraps once and finds the hit at 0 again.
    EXPECT_EQ(pane().textCursor().selectionStart(), 0);

    // Match case skips the hits written otherwise.
    pane().moveCursor(QTextCursor::Start);
    search(dialog, "identification", true);
    // From the start with match case, only the lower-case hit at 34 matches; "Identification" at 0
    // is skipped.
    EXPECT_EQ(pane().textCursor().selectionStart(), 34);

    // Find starts with the selection, or with the last search when nothing is selected.
    focus(pane());
    pane().moveCursor(QTextCursor::Start);
    // NextWord takes the trailing space too, so Find is prefilled with "Identification ".
    pane().moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    menuItem("Find1")->trigger();
    EXPECT_EQ(dialog.request().text, "Identification ");
    focus(pane());
    pane().moveCursor(QTextCursor::End);
    // With the cursor at End nothing is selected, so Find keeps the text already in the dialog.
    dialog.setFindText("data set");
    menuItem("Find1")->trigger();
    EXPECT_EQ(dialog.request().text, "data set");
    // A selection over several lines could never be found as one line.
    pane().setPlainText("Spatial Domain\nBounding Coordinates");
    focus(pane());
    pane().moveCursor(QTextCursor::Start);
    pane().moveCursor(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    pane().moveCursor(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The selection holds U+2029, so Find ignores it and keeps "data set".
    ASSERT_TRUE(pane().textCursor().selectedText().contains(QChar::ParagraphSeparator));
    menuItem("Find1")->trigger();
    EXPECT_EQ(dialog.request().text, "data set");
}

class StandardPaneWithViewer : public StandardPane {
protected:
    StandardPaneWithViewer()
    {
        // The file name is queued before Open1, so the open prompt takes it. CurrentFile1 shows
        // the file in the viewer, and messages are cleared so each test sees only its own.
        prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.vnp", surveyProjectText())));
        menuItem("Open1")->trigger();
        menuItem("CurrentFile1")->trigger();
        prompts.shown.clear();
    }

    QPlainTextEdit &viewerText() { return *window->fileView()->textView(); }
};

TEST_F(StandardPaneWithViewer, FindAndFindNextSearchTheViewerWhileItIsInFront)
{
    EXPECT_TRUE(viewerText().hasFocus());
    // The focused viewer offers the same commands as the standard page, but Find opens FindDialog2
    // instead of FindDialog1.
    EXPECT_EQ(enabledDocumentCommands(), (QStringList{"Copy1", "SelectAll1", "Find1", "SpBCopy", "SpbFind"}));
    menuItem("Find1")->trigger();
    auto &dialog = findDialog("FindDialog2");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(findDialog("FindDialog1").isVisible());

    const auto paneSelection = pane().textCursor();
    search(dialog, "reference");
    EXPECT_EQ(viewerText().textCursor().selectedText(), "Reference");
    EXPECT_TRUE(viewerText().textCursor().block().text().startsWith("Spatial_Reference_Information"));
    // Searching the viewer leaves the pane's cursor unchanged.
    EXPECT_EQ(pane().textCursor(), paneSelection);

    focus(viewerText());
    menuItem("FindNext1")->trigger();
    EXPECT_TRUE(viewerText().textCursor().block().text().startsWith("Metadata_Reference_Information"));
    menuItem("FindNext1")->trigger();
    // After the Metadata hit, the next Find Next shows the message and wraps back to the Spatial
    // hit.
    EXPECT_EQ(prompts.shown, QStringList{"information: Search Completed."});
    EXPECT_TRUE(viewerText().textCursor().block().text().startsWith("Spatial_Reference_Information"));

    // A sheet in front of the viewer withdraws the commands.
    auto *sheet = window->sheetArea().addSubWindow(new QLabel(QStringLiteral("sheet")));
    sheet->show();
    window->sheetArea().setActiveSubWindow(sheet);
    EXPECT_TRUE(enabledDocumentCommands().isEmpty());
}

TEST_F(StandardPaneWithViewer, CopyAndSelectAllActOnTheFocusedDocumentOnly)
{
    auto *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    menuItem("Copy1")->trigger();
    // Copy without a selection leaves the clipboard unchanged.
    EXPECT_EQ(clipboard->text(), "kept");

    menuItem("SelectAll1")->trigger();
    EXPECT_EQ(viewerText().textCursor().selectedText().size(), viewerText().toPlainText().size());
    menuItem("Copy1")->trigger();
    EXPECT_EQ(clipboard->text(), viewerText().toPlainText());

    // With the tree focused, neither document is touched.
    clipboard->setText(QStringLiteral("kept"));
    // Moving the cursor clears the viewer's selection, so the hasSelection check below means
    // something.
    viewerText().moveCursor(QTextCursor::Start);
    focus(view());
    const auto paneSelection = pane().textCursor();
    // The commands are run directly, not through the menu, so they reach the window even when
    // their menu items are disabled.
    window->run(Command::SelectAll);
    window->run(Command::Copy);
    EXPECT_EQ(clipboard->text(), "kept");
    EXPECT_EQ(pane().textCursor(), paneSelection);
    EXPECT_FALSE(viewerText().textCursor().hasSelection());

    showStandardPage();
    menuItem("SelectAll1")->trigger();
    menuItem("Copy1")->trigger();
    EXPECT_EQ(clipboard->text(), pane().toPlainText());
}

TEST_F(StandardPane, PrintingTheMetadataFilePrintsWhatABuildWouldWrite)
{
    prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.vnp", surveyProjectText())));
    menuItem("Open1")->trigger();
    // The printout is set up before Print1 so that it catches the print; the metadata file offers
    // no selection range.
    PdfPrintout printout(prompts);
    menuItem("Print1")->trigger();
    EXPECT_FALSE(printout.selectionOffered);
    const auto text = printout.text();
    for (const char *line : {"Identification_Information:", "Progress: Complete", "Spatial_Reference_Information:",
                             "Planar_Coordinate_Encoding_Method: coordinate pair", "Metadata_Date: 19970115"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << " in\n" << text.toStdString();
    // Nothing is left behind in the project's folder.
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST_F(StandardPaneWithViewer, PrintingTheMetadataFileLeavesTheViewersScratchFile)
{
    const auto scratch = window->fileView()->scratchFilePath();
    PdfPrintout printout(prompts);
    menuItem("Print1")->trigger();
    EXPECT_TRUE(printout.text().contains("Metadata_Date: 19970115"));
    // The viewer's scratch file still exists after printing.
    EXPECT_TRUE(QFileInfo::exists(scratch));
}

TEST_F(StandardPane, PrintingTheStandardsSelectionPrintsOnlyItAndKeepsTheClipboard)
{
    pane().setPlainText("First part of the standard.\nSecond part of the standard.");
    auto *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    {
        // Without a selection the print offers no selection range, and even with Selection
        // requested nothing is printed.
        PdfPrintout printout(prompts, QPrinter::Selection);
        menuItem("PrintStandard")->trigger();
        EXPECT_FALSE(printout.selectionOffered);
        EXPECT_FALSE(printout.printed());
    }
    // findNext selects "Second part" in the pane, so the print now offers the selection.
    findNext(pane(), {"Second part"});
    PdfPrintout printout(prompts, QPrinter::Selection);
    menuItem("PrintStandard")->trigger();
    EXPECT_TRUE(printout.selectionOffered);
    const auto text = printout.text();
    EXPECT_TRUE(text.contains("Second part")) << text.toStdString();
    EXPECT_FALSE(text.contains("First part")) << text.toStdString();
    EXPECT_EQ(clipboard->text(), "kept");
}

TEST_F(StandardPane, HelpAndVersionShowTheirWindows)
{
    QStringList dialogs;
    // Every dialog is accepted and its object name recorded, so the two dialogs' order can be
    // checked.
    prompts.dialogAnswer = [&](QDialog &dialog) {
        dialogs << dialog.objectName();
        return int(QDialog::Accepted);
    };
    menuItem("Version1")->trigger();
    menuItem("About1")->trigger();
    EXPECT_EQ(dialogs, (QStringList{"FrmVersion", "FrmAboutBox"}));

    window->showMaximized();
    // Starting from a maximized window shows that the guide command restores it; the guide itself
    // shows up as a single "document: " prompt.
    menuItem("UserGuide1")->trigger();
    EXPECT_FALSE(window->isMaximized()) << "the guide opens beside a window of normal size";
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith("document: "));
    EXPECT_TRUE(prompts.shown[0].endsWith("user-guide.md"));
}

} // namespace
} // namespace tarnwick
