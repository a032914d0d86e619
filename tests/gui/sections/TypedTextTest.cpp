/*
 * Checks that text still being typed is stored when a sheet applies by its shortcut, with no extra
 * step to commit the edit. This covers an open grid cell editor, the larger-works dialog grid and
 * the in-place editor of a keyword tree. It also checks that a sheet opened and closed unchanged
 * asks no question, and that a tab pasted into a memo is stored as a blank. Every test opens
 * sheets through the fixture. It reads results back through projectText, the item and memo
 * accessors, or the prompts record of shown dialogs. Keyboard shortcuts reach a sheet only when
 * its window is active, so several tests activate the host area first and wait for it.
 */
#include "sections/SectionSheetFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

using TypedText = SectionSheetFixture;

// Shows the page of the sheet that holds the control.
void showPageOf(QWidget &sheet, QWidget &control)
{
    // The parameter named control hides the fixture function of the same name, so the call is
    // qualified.
    auto &pages = testing::control<QTabWidget>(sheet, "PageControl1");
    for (int page = 0; page < pages.count(); ++page) {
        // isAncestorOf holds for controls nested at any depth inside the page.
        if (pages.widget(page)->isAncestorOf(&control))
            pages.setCurrentIndex(page);
    }
}


// Every grid of the sheets in which the user types: a name typed into a
// cell and applied by the shortcut, with its editor still open, is stored.
TEST_F(TypedText, ApplyTakesTheCellBeingTypedInEveryGrid)
{
    // Each case names the node whose sheet holds the grid and the grid's object name.
    struct Case {
        NodePath node;
        const char *grid;
    };
    const std::vector<Case> cases{
        {{"Identification", "Citation"}, "CtrlGridOriginator"},
        {{"Identification", "Citation"}, "CtrlGridOnlineLink"},
        {{"Identification", "Cross Reference", "Cross Reference 1", "Citation"}, "CtrlGridOriginator"},
        {{"Identification", "Browse Graphic"}, "CtrlGridGraphic"},
        {{"Identification", "Point of Contact"}, "CtrlGridPhVoice"},
        {{"Identification", "Point of Contact"}, "CtrlGridPhTdd"},
        {{"Identification", "Point of Contact"}, "CtrlGridPhFax"},
        {{"Identification", "Point of Contact"}, "CtrlGridPhEMail"},
        {{"Data Quality", "Attribute Accuracy"}, "ControlGridAssesmentRecords"},
        {{"Data Quality", "Positional Accuracy", "Horizontal Positional Accuracy"}, "ControlGridAssesmentRecords"},
        {{"Data Quality", "Positional Accuracy", "Vertical Positional Accuracy"}, "ControlGridAssesmentRecords"},
        {{"Data Quality", "Lineage", "Process Step", "Process Step 1", "Source Used Citation Abbreviation"},
         "ControlGridSourceCitationAbbreviation"},
        {{"Data Quality", "Lineage", "Process Step", "Process Step 1", "Source Produced Citation Abbreviation"},
         "ControlGridSourceCitationAbbreviation"},
    };
    for (const auto &c : cases) {
        // The label joins the last path element with the grid name, such as "Citation
        // CtrlGridOriginator", and tags each failure.
        const std::string where = c.node.back() + " " + c.grid;
        auto &sheet = open(c.node);
        auto &grid = control<QTableWidget>(sheet, c.grid);
        // The grid's page is brought forward so its cell can take an editor and keys.
        showPageOf(sheet, grid);
        host.area.activateWindow();
        // If the area never becomes active the test stops here, since the shortcut and the typed
        // keys would go elsewhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.area)) << where;
        const QString typed = QStringLiteral("Typed in %1").arg(QLatin1String(c.grid));
        // The keys go into the open editor of cell 0,0 and are not committed, so apply has to take
        // the editor's text itself.
        QTest::keyClicks(&openCell(grid, 0, 0), typed);
        applyByShortcut(sheet);
        EXPECT_THAT(projectText(), HasSubstr(typed.toStdString())) << where;
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(TypedText, ApplyTakesTheCellBeingTypedInTheLargerWorksGrid)
{
    auto &sheet = open({"Identification", "Citation"});
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(7);
    bool stored = false;
    // stored is set inside the dialog answer, before the dialog is accepted, so the check sees
    // only what the shortcut applied.
    prompts.dialogAnswer = okAfter([&](QDialog &dialog) {
        // The offscreen platform activates the dialog's window without
        // telling the application, whose shortcuts follow the active widget.
        QApplication::setActiveWindow(&dialog);
        auto &grid = control<QTableWidget>(dialog, "CtrlGridOriginator");
        QTest::keyClicks(&openCell(grid, 0, 0), QStringLiteral("Tarn Basin Commission"));
        applyByShortcut(dialog);
        // Before OK, which would store the cell anyway.
        stored = projectText().find("Originator: Tarn Basin Commission") != std::string::npos;
    });
    // Pressing BitBtn1 shows the dialog that the answer above handles; if no dialog appears,
    // stored stays false and the test fails.
    click(sheet, "BitBtn1");
    EXPECT_TRUE(stored);
}

// Every tree in which the user edits names in place.
TEST_F(TypedText, ApplyTakesTheNodeBeingTypedInEveryKeywordTree)
{
    // Each case names a keyword tree, the button that adds a thesaurus to it and the button that
    // adds a keyword.
    struct Case {
        const char *tree;
        const char *newThesaurus;
        const char *newKeyword;
    };
    const std::vector<Case> cases{
        {"trVTheme", "BtnNewThemeThesaurus", "BtnKeywordsTheme"},
        {"trVPlace", "Button1", "BtnKeywordsPlace"},
        {"trVStratum", "Button4", "BtnKeywordsStratum"},
        {"trVTemp", "Button8", "BtnKeywordsTemporal"},
    };
    auto &sheet = open({"Identification", "Keywords"});
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    // The case index doubles as the tab index, so the cases must follow the page order of
    // PageControl1.
    for (std::size_t kind = 0; kind < cases.size(); ++kind) {
        const auto &c = cases[kind];
        pages.setCurrentIndex(static_cast<int>(kind));
        // A thesaurus "None" and the keyword "first".
        prompts.dialogAnswer = okAfter([](QDialog &dialog) {
            if (auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("Edit1")); edit && edit->isEnabled())
                typeInto(*edit, QStringLiteral("first"));
        });
        click(sheet, c.newThesaurus);
        click(sheet, c.newKeyword);
        // The dialogs took the active window away from the sheets.
        host.area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.area));
        auto &tree = control<QTreeWidget>(sheet, c.tree);
        // One thesaurus holding one keyword is expected; the asserts stop the test before reading
        // a child that is not there.
        ASSERT_EQ(tree.topLevelItemCount(), 1) << c.tree;
        ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1) << c.tree;
        tree.setFocus();
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));
        // F2 opens the in-place editor, and the editor takes focus, which is how focusWidget finds
        // it.
        QTest::keyClick(&tree, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.tree;
        const QString typed = QStringLiteral("typed in %1").arg(QLatin1String(c.tree));
        // Selecting all first makes the typed text replace "first" rather than add to it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        applyByShortcut(sheet);
        EXPECT_THAT(projectText(), HasSubstr(typed.toStdString())) << c.tree;
    }
}

TEST_F(TypedText, AnUnchangedSheetClosesByItsCloseBoxWithoutAQuestion)
{
    for (const auto &path : everySheetNode) {
        auto &sheet = open(path);
        // Loading a sheet must not mark it changed, or the close below would ask whether to keep
        // changes.
        EXPECT_FALSE(sheet.isChanged()) << path.back();
        // close returns true only when the sheet accepts being closed.
        EXPECT_TRUE(sheet.close()) << path.back();
        deleteClosedSheets();
    }
    // Every prompt shown during the loop is listed in the failure message.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TypedText, ATabInAMemoIsStoredAsABlank)
{
    auto &sheet = open({"Identification", "Description"});
    auto &memo = control<QPlainTextEdit>(sheet, "MemAbstract");
    memo.setFocus();
    // The tab goes in by a paste from the clipboard, and the assert confirms the memo holds it
    // before apply.
    QGuiApplication::clipboard()->setText(QStringLiteral("Roads\tand rivers"));
    QTest::keySequence(&memo, QKeySequence::Paste);
    ASSERT_EQ(memo.toPlainText(), QStringLiteral("Roads\tand rivers"));
    applyByShortcut(sheet);
    // this-> is needed because the local variable memo hides the fixture's memo accessor; the
    // stored line holds a blank where the tab was.
    EXPECT_EQ(this->memo({"Identification", "Description"}, "MemAbstract").Lines,
              std::vector<std::string>{"Roads and rivers"});
}

} // namespace
} // namespace tarnwick::testing
