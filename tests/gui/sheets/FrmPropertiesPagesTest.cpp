/*
 * Tests the sheet framework on the fixture's TestSheet, which is opened the way a double click
 * would through openDialog. Stored values are bound to designed controls by control name. Apply
 * and OK store what the sheet shows, but only once the user has changed something; Cancel stores
 * nothing. Grid and tree records, fill-state overlays and the prompt about an already open sheet
 * are also covered. After a sheet closes, deleteClosedSheets must run before the host reports that
 * no sheet is open.
 */
#include "FrameworkSheet.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace tarnwick::testing {
namespace {

using SheetFramework = FrameworkFixture;

// Renders each row as its cells joined by '|', with a missing cell item as empty; for example
// "alpha" with no second cell gives "alpha|".
QStringList gridRows(const QTableWidget &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells.append(grid.item(row, column) ? grid.item(row, column)->text() : QString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Lists item texts in tree order, indenting any item that has a parent by two spaces.
QStringList treeTexts(QTreeWidget &tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        texts.append(((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0));
    return texts;
}

TEST_F(SheetFramework, OpeningLocksTheMainWindowAndClosingReleasesIt)
{
    auto &sheet = openDialog();
    EXPECT_TRUE(host.sheetOpen());
    EXPECT_EQ(sheet.DlgObject(), dialog);
    EXPECT_EQ(sheet.SectionNode(), dialogNode);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Test Dialog"));
    // Each button must carry the same hint text as both its tool tip and its status tip.
    for (const auto &[name, caption, hint] : {
             std::tuple{"BtnOk", "OK", "Save Changes and Close the Form"},
             std::tuple{"BtnCancel", "Cancel", "Close the Form without Saving Changes"},
             std::tuple{"BtnApply", "Apply", "Save Changes without Closing the Form"},
         }) {
        auto &button = control<QPushButton>(sheet, name);
        EXPECT_EQ(withoutMnemonic(button.text()), QLatin1String(caption));
        EXPECT_EQ(button.toolTip(), QLatin1String(hint));
        EXPECT_EQ(button.statusTip(), QLatin1String(hint));
    }
    click(sheet, "BtnCancel");
    // Right after Cancel the opener no longer holds the sheet, but the host stops reporting an
    // open sheet only once the closed sheets are deleted.
    EXPECT_EQ(installed.opener.openedSheet(), nullptr);
    deleteClosedSheets();
    EXPECT_FALSE(host.sheetOpen());
}

TEST_F(SheetFramework, AnEmptyValueShowsTheDesignedTextWhichApplyStoresOnceTheUserChangedTheSheet)
{
    dialog->code().Value = "";
    auto &sheet = openDialog();
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtName").text(), QStringLiteral("Designed default"));
    // A masked edit shows the stored value even when it is empty.
    EXPECT_EQ(control<QLineEdit>(sheet, "MskCode").text(), QString());
    // Looking at a record never changes it.
    click(sheet, "BtnApply");
    EXPECT_EQ(dialog->name().Value, "");
    // Even an Apply that stores nothing marks the file view as stale.
    EXPECT_GT(host.fileViewStaleMarks, 0);

    // Whoever changes the sheet takes what it shows.
    QTest::keyClicks(&control<QPlainTextEdit>(sheet, "MemText"), QStringLiteral("typed"));
    click(sheet, "BtnApply");
    // After a change, Apply stores the designed default that the empty name showed. The code stays
    // empty because the masked edit showed the empty value.
    EXPECT_EQ(dialog->name().Value, "Designed default");
    EXPECT_EQ(dialog->code().Value, "");
}

TEST_F(SheetFramework, AOneLineFieldShowsTheStartOfALongValue)
{
    // 300 x's plus " end" make 304 characters; the cursor at 0 keeps the start in view, and no
    // text is cut off.
    dialog->name().Value = std::string(300, 'x') + " end";
    auto &sheet = openDialog();
    auto &name = control<QLineEdit>(sheet, "EdtName");
    EXPECT_EQ(name.cursorPosition(), 0);
    EXPECT_EQ(name.text().size(), 304);
}

TEST_F(SheetFramework, StoredValuesReplaceTheDesignedTextAndTypingIsStoredUntrimmed)
{
    dialog->name().Value = "Stored";
    dialog->text().Lines = {"first line", "", "third \xe9"};
    auto &sheet = openDialog();
    auto &name = control<QLineEdit>(sheet, "EdtName");
    auto &text = control<QPlainTextEdit>(sheet, "MemText");
    EXPECT_EQ(name.text(), QStringLiteral("Stored"));
    // The stored lines are joined with newlines, and the non-ASCII byte in the third line appears
    // as the character the test expects.
    EXPECT_EQ(text.toPlainText(), QString::fromUtf8("first line\n\nthird \u00e9"));

    name.clear();
    QTest::keyClicks(&name, QStringLiteral(" typed "));
    text.moveCursor(QTextCursor::End);
    QTest::keyClick(&text, Qt::Key_Return);
    QTest::keyClicks(&text, QStringLiteral("fourth"));
    click(sheet, "BtnOk");

    // Leading and trailing spaces are kept, and the memo stores the same byte back along with the
    // new fourth line.
    EXPECT_EQ(dialog->name().Value, " typed ");
    EXPECT_EQ(dialog->text().Lines, (std::vector<std::string>{"first line", "", "third \xe9", "fourth"}));
    deleteClosedSheets();
    EXPECT_FALSE(host.sheetOpen());
}

TEST_F(SheetFramework, AListShowsAStoredValueItDoesNotOfferAndKeepsIt)
{
    // A value the list does not offer is added to it, shown, and kept when Apply is clicked.
    dialog->kind().Value = "Third";
    auto &sheet = openDialog();
    auto &kind = control<QComboBox>(sheet, "CmbKind");
    EXPECT_EQ(kind.currentText(), QStringLiteral("Third"));
    click(sheet, "BtnApply");
    EXPECT_EQ(dialog->kind().Value, "Third");

    chooseEntry(kind, QStringLiteral("Second"));
    click(sheet, "BtnApply");
    EXPECT_EQ(dialog->kind().Value, "Second");
}

TEST_F(SheetFramework, AListSelectsTheEntryEqualToTheValueAndCaseCounts)
{
    const std::vector<std::pair<std::string, QString>> cases{
        {"Second", QStringLiteral("Second")},
        {"second", QStringLiteral("second")},
        {"", QString()},
    };
    for (const auto &[value, shown] : cases) {
        dialog->kind().Value = value;
        auto &sheet = openDialog();
        auto &kind = control<QComboBox>(sheet, "CmbKind");
        EXPECT_EQ(kind.currentText(), shown);
        // The offered entries and the shown value, nothing more.
        EXPECT_EQ(kind.count(), value.empty() || value == "Second" ? 3 : 4);
        click(sheet, "BtnOk");
        EXPECT_EQ(dialog->kind().Value, value);
        deleteClosedSheets();
    }
}

TEST_F(SheetFramework, OnlyControlsTheSheetDesignedAreBound)
{
    // The spin box's inner edit has this control name but was not designed by the sheet, so it is
    // not bound and Apply leaves the value alone.
    dialog->spinText().Value = "not a spin box's text";
    auto &sheet = openDialog();
    click(sheet, "BtnApply");
    EXPECT_EQ(dialog->spinText().Value, "not a spin box's text");
}

TEST_F(SheetFramework, ABlankGridRowBetweenFilledRowsIsDropped)
{
    auto &sheet = openDialog();
    auto &grid = control<QTableWidget>(sheet, "CtrlGridRows");
    EXPECT_EQ(gridRows(grid), QStringList{QStringLiteral("|")});
    typeIntoCell(grid, 0, 0, QStringLiteral("alpha"));
    // Row 1 gets only spaces in its second cell and row 2 gets a kind without a name. The blank
    // row is dropped, two records are stored, and the reopened grid ends with one empty row.
    grid.insertRow(1);
    grid.insertRow(2);
    typeIntoCell(grid, 1, 1, QStringLiteral("   "));
    typeIntoCell(grid, 2, 1, QStringLiteral("kind only"));
    click(sheet, "BtnOk");
    deleteClosedSheets();

    ASSERT_EQ(dialog->rows().Children.Count(), 2);
    auto &reopened = openDialog();
    EXPECT_EQ(gridRows(control<QTableWidget>(reopened, "CtrlGridRows")),
              (QStringList{QStringLiteral("alpha|"), QStringLiteral("|kind only"), QStringLiteral("|")}));
}

TEST_F(SheetFramework, TreeShowsThesauriWithKeywordsAndKeepsThoseWithoutOutOfTheRecord)
{
    // Builds one thesaurus named ISO with the keyword "rivers" and an empty keyword, then a second
    // thesaurus with no keywords.
    auto &thesaurus = static_cast<TestThesaurus &>(*dialog->thesauri().AddRecord());
    static_cast<TMetaItem &>(*thesaurus.Children.Items(0)).Value = "ISO";
    auto &keywords = static_cast<TestKeywords &>(*thesaurus.Children.Items(1));
    static_cast<TMetaItem &>(*keywords.AddRecord()).Value = "rivers";
    keywords.AddRecord();
    dialog->thesauri().AddRecord();

    auto &sheet = openDialog();
    auto &tree = control<QTreeWidget>(sheet, "TreeKeywords");
    // Empty values show the element's tag.
    EXPECT_EQ(treeTexts(tree), (QStringList{QStringLiteral("ISO"), QStringLiteral("  rivers"),
                                            QStringLiteral("  Keyword"), QStringLiteral("Thesaurus")}));

    // The tree takes ownership of the new item; its leading '@' makes NodeRecordClass create a
    // place keyword for it.
    auto *lakes = new QTreeWidgetItem(tree.topLevelItem(0), {QStringLiteral("@Lake District")});
    Q_UNUSED(lakes);
    click(sheet, "BtnApply");

    // The thesaurus without keywords stays where the user sees it.
    EXPECT_EQ(treeTexts(tree), (QStringList{QStringLiteral("ISO"), QStringLiteral("  rivers"),
                                            QStringLiteral("  Keyword"), QStringLiteral("  @Lake District"),
                                            QStringLiteral("Thesaurus")}));
    // The thesaurus without keywords is not stored, yet it stays in the tree.
    ASSERT_EQ(dialog->thesauri().Children.Count(), 1);
    auto &saved = static_cast<TestThesaurus &>(*dialog->thesauri().Children.Items(0));
    EXPECT_EQ(static_cast<TMetaItem &>(*saved.Children.Items(0)).Value, "ISO");
    auto &savedKeywords = static_cast<TestKeywords &>(*saved.Children.Items(1));
    ASSERT_EQ(savedKeywords.Children.Count(), 3);
    // The tag only stood in for the empty value; it is no keyword.
    EXPECT_EQ(static_cast<TMetaItem &>(*savedKeywords.Children.Items(1)).Value, "");
    EXPECT_NE(dynamic_cast<TestPlaceKeyword *>(savedKeywords.Children.Items(2)), nullptr);
}

TEST_F(SheetFramework, ApplyShowsTheFillStatesAndEnablesBuildOnceMandatorySectionsAreComplete)
{
    auto &sheet = openDialog();
    QTest::keyClicks(&control<QPlainTextEdit>(sheet, "MemText"), QStringLiteral("text"));
    control<QLineEdit>(sheet, "EdtName").clear();
    // With the mandatory name cleared, the dialog and its top section are only partly filled and
    // Build stays disabled.
    click(sheet, "BtnApply");
    EXPECT_EQ(dialogNode->OverlayIndex, NodeOverlay::Partial);
    EXPECT_EQ(topNode->OverlayIndex, NodeOverlay::Partial);
    EXPECT_FALSE(host.buildMetadataEnabled);

    QTest::keyClicks(&control<QLineEdit>(sheet, "EdtName"), QStringLiteral("name"));
    click(sheet, "BtnApply");
    // Once the name is filled, both sections are complete. Because the other mandatory section was
    // filled by the fixture, Build becomes enabled.
    EXPECT_EQ(dialogNode->OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(topNode->OverlayIndex, NodeOverlay::Complete);
    EXPECT_TRUE(host.buildMetadataEnabled);
    // Apply leaves the other section's node alone.
    EXPECT_EQ(otherNode->OverlayIndex, NodeOverlay::None);
}

TEST_F(SheetFramework, CancelLeavesElementsAndNodesUnchanged)
{
    dialog->name().Value = "kept";
    auto &sheet = openDialog();
    QTest::keyClicks(&control<QPlainTextEdit>(sheet, "MemText"), QStringLiteral("text"));
    QTest::keyClicks(&control<QLineEdit>(sheet, "EdtName"), QStringLiteral(" and more"));
    click(sheet, "BtnCancel");
    EXPECT_EQ(dialog->name().Value, "kept");
    EXPECT_TRUE(dialog->text().Lines.empty());
    EXPECT_EQ(dialogNode->OverlayIndex, NodeOverlay::None);
    // Cancel does not mark the file view as stale at all.
    EXPECT_EQ(host.fileViewStaleMarks, 0);
    deleteClosedSheets();
    EXPECT_FALSE(host.sheetOpen());
}

TEST_F(SheetFramework, OpeningASecondSheetAsksAboutTheFirst)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool firstStaysOpen;
        std::string storedName;
    };
    // Cancel keeps the first sheet open and stores nothing. No discards the typing and opens the
    // sheet again. Yes stores "typed" and then opens it. In every case only one window is open
    // afterwards.
    const std::vector<Case> cases{
        {QMessageBox::Cancel, true, ""},
        {QMessageBox::No, false, ""},
        {QMessageBox::Yes, false, "typed"},
    };
    for (const auto &c : cases) {
        dialog->name().Value.clear();
        auto &first = openDialog();
        auto &name = control<QLineEdit>(first, "EdtName");
        name.clear();
        QTest::keyClicks(&name, QStringLiteral("typed"));

        prompts.answers = {c.answer};
        prompts.shown.clear();
        // Editing the dialog again while its sheet has unsaved typing triggers the question.
        dialog->Edit();
        EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("question: Save changes to Test Dialog section ?")});
        EXPECT_EQ(dialog->name().Value, c.storedName);
        auto *open = installed.opener.openedSheet();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open == &first, c.firstStaysOpen);
        EXPECT_EQ(host.area.subWindowList().size(), 1);
        EXPECT_TRUE(host.sheetOpen());
        click(*open, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(SheetFramework, AFormClassWithoutASheetOpensNothing)
{
    // The fixture's catalog knows only TestSheet, and for this form class no sheet opens and the
    // host reports none open.
    dialog->FormClass = "TFrmNoSuchSheet";
    host.current = dialogNode;
    dialog->Edit();
    EXPECT_EQ(installed.opener.openedSheet(), nullptr);
    EXPECT_FALSE(host.sheetOpen());
}

} // namespace
} // namespace tarnwick::testing
