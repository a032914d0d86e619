/*
 * Tests drive the keywords sheet: its thesaurus and keyword buttons open dialogs that a scripted
 * callback answers, and the results are checked in the page trees, the written project text and
 * the section's fill state. The KeywordsSheet fixture opens the sheet, can seed it with stored
 * text through ReadMetadataText, and its answer helper takes one entry per dialog, in order, while
 * recording each dialog's title. editNode edits tree nodes in place through key presses. The
 * KeywordDialogs tests run the thesaurus and keyword dialogs on their own, without a sheet.
 */
#include "SheetOnElement.h"

#include "model/MetaTextReader.h"
#include "sections/identification/FrmKeyWords.h"
#include "sections/identification/KeywordDialogs.h"
#include "sections/identification/Keywords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Tab indices of PageControl1; TemporalPage is the page the sheet opens on.
enum KeywordPage { ThemePage = 0, PlacePage = 1, TemporalPage = 3 };

void showKeywordPage(TFrmPropertiesPages &sheet, KeywordPage page)
{
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(page);
}

// Each test gets a fresh keywords section, whose text is checked through projectText().
class KeywordsSheet : public SheetOnElement<TKeywordsDlg> {
protected:
    TFrmKeyWords &open() { return SheetOnElement::open<TFrmKeyWords>(); }

    // The sheet on its theme page over the stored thesaurus "None" with the keyword "Soils".
    TFrmKeyWords &openOnStoredSoils()
    {
        // The text is tab-indented with CRLF line ends and is read into the fixture's sections
        // before open(), so the tree shows one thesaurus node with one keyword under it.
        ReadMetadataText(sections, "Keywords:\r\n\tTheme:\r\n\t\tTheme_Keyword_Thesaurus: None\r\n"
                                   "\t\tTheme_Keyword: Soils\r\n");
        auto &sheet = open();
        showKeywordPage(sheet, ThemePage);
        return sheet;
    }

    // Answers each thesaurus or keyword dialog with the next entry: a
    // thesaurus dialog chooses "Other" and types it, a keyword dialog types
    // it, the Tri-Service dialog picks it from its list.
    void answer(QStringList entries)
    {
        // The entries list is captured by value in a mutable lambda, so each dialog takes the next
        // entry and the list shrinks across calls. okAfter then closes the dialog.
        prompts.dialogAnswer = okAfter([this, entries](QDialog &dialog) mutable {
            dialogsShown.append(dialog.windowTitle());
            const QString entry = entries.takeFirst();
            // The Tri-Service dialog is recognised by its list LstKeys. The item is scrolled into
            // view first, so the click at its rectangle's centre lands on it.
            if (auto *list = dialog.findChild<QListWidget *>(QStringLiteral("LstKeys"))) {
                const auto found = list->findItems(entry, Qt::MatchExactly);
                // An ASSERT inside the lambda ends only this answer, leaving the dialog untouched.
                ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
                list->scrollToItem(found.first());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
                return;
            }
            // Only thesaurus dialogs have the "Other" button. A keyword dialog skips straight to
            // typing into Edit1.
            if (dialog.findChild<QAbstractButton *>(QStringLiteral("RadioButton2")))
                click(dialog, "RadioButton2");
            typeInto(dialog, "Edit1", entry);
        });
    }

    // Titles of the dialogs in the order they appeared; tests that loop clear them for each pass.
    QStringList dialogsShown;
};

TEST_F(KeywordsSheet, OpensOnTheTemporalPage)
{
    auto &pages = control<QTabWidget>(open(), "PageControl1");
    EXPECT_EQ(withoutMnemonic(pages.tabText(pages.currentIndex())), QStringLiteral("Temporal"));
    // None of the four new-keyword buttons is enabled right after opening.
    for (const char *button : {"BtnKeywordsTheme", "BtnKeywordsPlace", "BtnKeywordsStratum", "BtnKeywordsTemporal"})
        EXPECT_FALSE(control<QWidget>(pages, button).isEnabled()) << button;
}

TEST_F(KeywordsSheet, EachThesaurusIsWrittenBelowAKindLineOfItsOwn)
{
    auto &sheet = open();
    showKeywordPage(sheet, ThemePage);
    // Five entries for five dialogs: the first thesaurus, two keywords, the second thesaurus and
    // its one keyword.
    answer({"None", "Soils", "Geology", "Local terms", "Wetlands"});
    click(sheet, "BtnNewThemeThesaurus");
    click(sheet, "BtnKeywordsTheme");
    click(sheet, "BtnKeywordsTheme");
    // The next keyword is expected under "Local terms", so the new thesaurus is the node that
    // keyword goes under.
    click(sheet, "BtnNewThemeThesaurus");
    click(sheet, "BtnKeywordsTheme");
    EXPECT_EQ(dialogsShown, (QStringList{"New Theme Keyword Thesaurus", "New Keyword", "New Keyword",
                                         "New Theme Keyword Thesaurus", "New Keyword"}));
    ok(sheet);
    // The standard repeats the kind line per thesaurus.
    const std::string written = "\tKeywords:\r\n"
                                "\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: None\r\n"
                                "\t\t\tTheme_Keyword: Soils\r\n\t\t\tTheme_Keyword: Geology\r\n"
                                "\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: Local terms\r\n"
                                "\t\t\tTheme_Keyword: Wetlands\r\n";
    EXPECT_EQ(projectText(), written);
    // A theme thesaurus with a keyword is enough for the section to count as complete.
    EXPECT_EQ(section.FillState, fsComplete);

    // Read back, the two thesauri show as two nodes with their keywords.
    TMetaDGroup read;
    // Reading back into a separate group keeps the fixture's section out of the check.
    read.Add<TKeywordsDlg>();
    ReadMetadataText(read, written);
    // Edit() opens the sheet through the fixture's installed opener, which is why openedSheet()
    // finds it.
    read.Items(0)->Edit();
    auto &tree = control<QTreeWidget>(*installed.opener.openedSheet(), "trVTheme");
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Local terms"));
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), QStringLiteral("Wetlands"));
}

TEST_F(KeywordsSheet, TheTriServiceThesaurusOffersItsKeywordList)
{
    struct Case {
        const char *thesaurus;
        QString dialog;
    };
    // The list's group caption spells the name differently; only the
    // thesaurus dialog's spelling offers the list.
    for (const auto &c : {Case{"Tri - Service Spatial Data Standard", "New Keywords"},
                          Case{"Tri- Service Spatial Data Standard", "New Keyword"},
                          Case{"None", "New Keyword"}}) {
        dialogsShown.clear();
        auto &sheet = open();
        showKeywordPage(sheet, ThemePage);
        answer({c.thesaurus, "Soils"});
        click(sheet, "BtnNewThemeThesaurus");
        click(sheet, "BtnKeywordsTheme");
        // value(1) yields an empty string if fewer than two dialogs were shown, which fails the
        // comparison instead of crashing.
        EXPECT_EQ(dialogsShown.value(1), c.dialog) << c.thesaurus;
        auto &tree = control<QTreeWidget>(sheet, "trVTheme");
        ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1) << c.thesaurus;
        EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), QStringLiteral("Soils"));
        // Cancelling leaves the section empty for the next case, and closed sheets are cleared
        // before the next open.
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(KeywordsSheet, AThesaurusWithoutKeywordsStaysInSightButOutOfTheRecord)
{
    auto &sheet = open();
    showKeywordPage(sheet, PlacePage);
    answer({"Gazetteer"});
    // Button1 adds a place thesaurus, and the new-keyword button for place is expected to be
    // enabled afterwards.
    click(sheet, "Button1");
    EXPECT_TRUE(control<QWidget>(sheet, "BtnKeywordsPlace").isEnabled());
    click(sheet, "BtnApply");
    EXPECT_EQ(control<QTreeWidget>(sheet, "trVPlace").topLevelItemCount(), 1);
    // Only the Keywords heading is written, because the thesaurus has no keyword.
    EXPECT_EQ(projectText(), "\tKeywords:\r\n");
    // The place kind is optional: the section waits for its theme only.
    EXPECT_EQ(section.FillState, fsEmpty);
}

TEST_F(KeywordsSheet, AThemeThesaurusWithoutKeywordsLeavesTheKeywordsIncomplete)
{
    auto &sheet = openOnStoredSoils();
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    // Selects the stored keyword "Soils", so Remove takes it away and leaves its thesaurus empty.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    click(sheet, "BtnRemoveTheme");
    ok(sheet);
    EXPECT_EQ(projectText(), "\tKeywords:\r\n");
    EXPECT_NE(section.FillState, fsComplete);
}

TEST_F(KeywordsSheet, AThesaurusWithoutNameShowsItsTagButStaysEmpty)
{
    ReadMetadataText(sections, "Keywords:\r\n\tTheme:\r\n\t\tTheme_Keyword_Thesaurus:\r\n"
                               "\t\tTheme_Keyword: Soils\r\n");
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    // The node shows the tag name in place of the missing thesaurus name.
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Theme_Keyword_Thesaurus"));
    ok(sheet);
    // The keyword is written without any thesaurus line, and the section is still not complete.
    EXPECT_EQ(projectText(), "\tKeywords:\r\n\t\tTheme:\r\n\t\t\tTheme_Keyword: Soils\r\n");
    EXPECT_NE(section.FillState, fsComplete);
}

TEST_F(KeywordsSheet, RemoveAndClearDisableNewKeyword)
{
    auto &sheet = open();
    answer({"Era", "Holocene"});
    // On the temporal page, Button8 adds a thesaurus, Button11 removes the selected node and
    // Button12 clears them all.
    click(sheet, "Button8");
    click(sheet, "BtnKeywordsTemporal");
    auto &tree = control<QTreeWidget>(sheet, "trVTemp");
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    // With a keyword node current the button is disabled; with its thesaurus current it is enabled
    // again.
    EXPECT_FALSE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());
    tree.setCurrentItem(tree.topLevelItem(0));
    EXPECT_TRUE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());
    click(sheet, "Button11");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());

    // After "Clear", a new thesaurus works as before.
    answer({"Era", "Era 2"});
    click(sheet, "Button8");
    click(sheet, "Button8");
    // Two thesauri are added and then cleared, leaving no nodes and new keyword disabled.
    click(sheet, "Button12");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());
    answer({"Era 3"});
    click(sheet, "Button8");
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_TRUE(control<QWidget>(sheet, "Button11").isEnabled());
}

TEST_F(KeywordsSheet, ApplyNeverMovesTheSelectionSoTheNextKeywordGoesWhereTheUserChose)
{
    auto &sheet = open();
    showKeywordPage(sheet, ThemePage);
    answer({"Local terms", "Soils", "Place names", "Wetlands"});
    click(sheet, "BtnNewThemeThesaurus");
    click(sheet, "BtnKeywordsTheme");
    click(sheet, "BtnNewThemeThesaurus");
    // Apply by shortcut must keep "Place names" selected, so the next keyword lands under that
    // node and not under the first thesaurus.
    applyByShortcut(sheet);
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    ASSERT_EQ(tree.selectedItems().size(), 1);
    EXPECT_EQ(tree.selectedItems().first()->text(0), QStringLiteral("Place names"));
    click(sheet, "BtnKeywordsTheme");
    ok(sheet);
    EXPECT_EQ(projectText(), "\tKeywords:\r\n"
                             "\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: Local terms\r\n"
                             "\t\t\tTheme_Keyword: Soils\r\n"
                             "\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: Place names\r\n"
                             "\t\t\tTheme_Keyword: Wetlands\r\n");
}

// Edits a node in place as a user does: F2, the new text, Return.
void editNode(QTreeWidget &tree, QTreeWidgetItem &node, const QString &text)
{
    // The tree gets focus first so that F2 starts the in-place editor on the current node.
    tree.setFocus();
    tree.setCurrentItem(&node);
    QTest::keyClick(&tree, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The editor is expected to be the focused line edit, already holding the node's text.
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->text(), node.text(0));
    // Selects everything and deletes it, so the typed text replaces the old name instead of
    // extending it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return hands the text to the tree on the next turn of the event loop.
    QCoreApplication::processEvents();
}

TEST_F(KeywordsSheet, ANameEditedToEmptyKeepsItsText)
{
    auto &sheet = openOnStoredSoils();
    // Captured before any edit, so the final comparison shows that the accepted edit changed what
    // is written.
    const std::string written = projectText();
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    auto &thesaurus = *tree.topLevelItem(0);
    for (auto *node : {&thesaurus, thesaurus.child(0)}) {
        const QString before = node->text(0);
        // Both an empty name and a name of spaces only are tried, and each is expected to leave
        // the old text.
        for (const QString &typed : {QString(), QStringLiteral("   ")}) {
            editNode(tree, *node, typed);
            EXPECT_EQ(node->text(0), before);
        }
    }
    editNode(tree, *thesaurus.child(0), QStringLiteral("Loam"));
    EXPECT_EQ(thesaurus.child(0)->text(0), QStringLiteral("Loam"));
    ok(sheet);
    EXPECT_EQ(projectText(), "\tKeywords:\r\n\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: None\r\n"
                             "\t\t\tTheme_Keyword: Loam\r\n");
    EXPECT_NE(written, projectText());
}

TEST_F(KeywordsSheet, RemoveAndNewKeywordActOnlyOnTheNodeTheUserSeesSelected)
{
    auto &sheet = openOnStoredSoils();
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    auto &remove = control<QWidget>(sheet, "BtnRemoveTheme");
    auto &newKeyword = control<QWidget>(sheet, "BtnKeywordsTheme");
    // Right after opening nothing is selected, so both Remove and New Keyword are disabled.
    EXPECT_FALSE(remove.isEnabled());
    EXPECT_FALSE(newKeyword.isEnabled());

    // Entered with Tab, the tree selects its current node where the user sees it.
    auto &after = control<QWidget>(sheet, "BtnNewThemeThesaurus");
    after.setFocus();
    // Shift+Tab from the new-thesaurus button moves focus back into the tree.
    QTest::keyClick(&after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(tree.hasFocus());
    ASSERT_EQ(tree.selectedItems().size(), 1);
    EXPECT_EQ(tree.selectedItems().first(), tree.currentItem());
    EXPECT_TRUE(remove.isEnabled());
    // New Keyword is enabled only when the current node is a thesaurus, that is, a node without a
    // parent.
    EXPECT_EQ(newKeyword.isEnabled(), tree.currentItem()->parent() == nullptr);

    click(sheet, "BtnRemoveTheme");
    // After Remove the tree has no top-level node and both buttons are disabled again.
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(remove.isEnabled());
    EXPECT_FALSE(newKeyword.isEnabled());
}

TEST(KeywordDialogs, ASecondClickOnTheChosenOtherKeepsTheTypedName)
{
    TFrmNewThesaurusTheme thesaurus;
    thesaurus.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&thesaurus));
    click(thesaurus, "RadioButton2");
    QTest::keyClicks(&control<QLineEdit>(thesaurus, "Edit1"), QStringLiteral("Local terms"));
    // A second click on the already chosen "Other" keeps both the typed name and the enabled edit.
    click(thesaurus, "RadioButton2");
    EXPECT_EQ(thesaurus.thesaurusName(), QStringLiteral("Local terms"));
    EXPECT_TRUE(control<QLineEdit>(thesaurus, "Edit1").isEnabled());
}

TEST(KeywordDialogs, ThesaurusNamesComeFromTheirButtons)
{
    struct Case {
        const char *button;
        QString name;
        bool typed;
    };
    for (const auto &c : {Case{"RadioButton1", "None", false},
                          Case{"RadioButton3", "Geographic Names Information System", false},
                          Case{"RadioButton2", "", true}}) {
        TFrmNewThesaurusPlace thesaurus;
        thesaurus.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&thesaurus));
        // Each case chooses "Other" first, so it also shows that a fixed choice replaces it and
        // disables the edit.
        click(thesaurus, "RadioButton2");
        click(thesaurus, c.button);
        EXPECT_EQ(thesaurus.thesaurusName(), c.name) << c.button;
        EXPECT_EQ(control<QLineEdit>(thesaurus, "Edit1").isEnabled(), c.typed) << c.button;
    }
}

TEST(KeywordDialogs, EmptyInputClosesAsCancel)
{
    TFrmNewThesaurusStratum thesaurus;
    thesaurus.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&thesaurus));
    // "Other" chosen with nothing typed: OK closes the dialog as rejected.
    click(thesaurus, "RadioButton2");
    click(thesaurus, "BtnOk");
    EXPECT_EQ(thesaurus.result(), QDialog::Rejected);

    TFrmNewKeys keyword;
    keyword.show();
    click(keyword, "BtnOk");
    EXPECT_EQ(keyword.result(), QDialog::Rejected);

    TFrmNewTriKeys keys;
    keys.show();
    auto &list = control<QListWidget>(keys, "LstKeys");
    // The test expects list row 1 to be "Botany". BtnNone then clears both the selection and the
    // keyword, so OK again ends as rejected.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(keys.keyword(), QStringLiteral("Botany"));
    click(keys, "BtnNone");
    EXPECT_EQ(keys.keyword(), QString());
    EXPECT_TRUE(list.selectedItems().isEmpty());
    click(keys, "BtnOk");
    EXPECT_EQ(keys.result(), QDialog::Rejected);
}

} // namespace
} // namespace tarnwick::testing
