#include "SheetOnElement.h"

#include "sections/identification/FrmKeyWords.h"
#include "sections/identification/KeywordDialogs.h"
#include "sections/identification/Keywords.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarnwick::testing {
namespace {

class KeywordsSheet : public ::testing::Test {
protected:
    TestSheetHost host;
    ScriptedPrompts prompts;
    TKeywordsDlg keywords;
    QStringList dialogsShown;

    TFrmKeyWords &open() { return openSheet<TFrmKeyWords>(host, keywords); }

    // Answers each thesaurus or keyword dialog with the next entry: a
    // thesaurus dialog chooses "Other" and types it, a keyword dialog types
    // it, the Tri-Service dialog picks it from its list.
    void answer(QStringList entries)
    {
        prompts.runDialog = [this, entries](QDialog &dialog) mutable {
            dialogsShown.append(dialog.windowTitle());
            const QString entry = entries.takeFirst();
            if (auto *list = dialog.findChild<QListWidget *>(QStringLiteral("LstKeys"))) {
                const auto found = list->findItems(entry, Qt::MatchExactly);
                EXPECT_FALSE(found.isEmpty());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
            } else {
                if (auto *other = dialog.findChild<QAbstractButton *>(QStringLiteral("RadioButton2")))
                    QTest::mouseClick(other, Qt::LeftButton);
                typeInto(dialog, "Edit1", entry);
            }
            dialog.accept();
            return dialog.result();
        };
    }
};

TEST_F(KeywordsSheet, ThesauriWithKeywordsAreWrittenUnderOneKindLine)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(0);
    answer({"None", "Soils", "Geology", "Local terms", "Wetlands"});
    click(sheet, "BtnNewThemeThesaurus");
    click(sheet, "BtnKeywordsTheme");
    click(sheet, "BtnKeywordsTheme");
    click(sheet, "BtnNewThemeThesaurus");
    click(sheet, "BtnKeywordsTheme");
    EXPECT_EQ(dialogsShown, (QStringList{"New Theme Keyword Thesaurus", "New Keyword", "New Keyword",
                                         "New Theme Keyword Thesaurus", "New Keyword"}));
    click(sheet, "BtnApply");
    EXPECT_EQ(projectText(keywords), "Keywords:\r\n\tTheme:\r\n\t\tTheme_Keyword_Thesaurus: None\r\n"
                                     "\t\tTheme_Keyword: Soils\r\n\t\tTheme_Keyword: Geology\r\n"
                                     "\t\tTheme_Keyword_Thesaurus: Local terms\r\n\t\tTheme_Keyword: Wetlands\r\n");
    EXPECT_EQ(keywords.FillState, fsComplete);
}

TEST_F(KeywordsSheet, TheTriServiceThesaurusOffersItsKeywordList)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(0);
    auto &tree = control<QTreeWidget>(sheet, "trVTheme");
    for (const auto *name : {"Tri - Service Spatial Data Standard", "Tri- Service Spatial Data Standard"}) {
        new QTreeWidgetItem(&tree, {QString::fromLatin1(name)});
        tree.setCurrentItem(tree.topLevelItem(tree.topLevelItemCount() - 1));
        answer({"Soils"});
        click(sheet, "BtnKeywordsTheme");
    }
    EXPECT_EQ(dialogsShown, (QStringList{"New Keywords", "New Keyword"}));
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), QStringLiteral("Soils"));
}

TEST_F(KeywordsSheet, AThesaurusWithoutKeywordsIsDroppedOnApply)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    answer({"Gazetteer"});
    click(sheet, "Button1");
    EXPECT_TRUE(control<QWidget>(sheet, "BtnKeywordsPlace").isEnabled());
    click(sheet, "BtnApply");
    EXPECT_EQ(control<QTreeWidget>(sheet, "trVPlace").topLevelItemCount(), 0);
    EXPECT_EQ(projectText(keywords).find("Place"), std::string::npos) << projectText(keywords);
}

TEST_F(KeywordsSheet, RemoveAndClearDisableNewKeyword)
{
    auto &sheet = open();
    answer({"Era", "Holocene"});
    click(sheet, "Button8");
    click(sheet, "BtnKeywordsTemporal");
    auto &tree = control<QTreeWidget>(sheet, "trVTemp");
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    EXPECT_FALSE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());
    tree.setCurrentItem(tree.topLevelItem(0));
    click(sheet, "Button11");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(control<QWidget>(sheet, "BtnKeywordsTemporal").isEnabled());
}

TEST(KeywordDialogs, EmptyInputClosesAsCancel)
{
    TFrmNewThesaurusPlace thesaurus;
    thesaurus.show();
    EXPECT_EQ(control<QLineEdit>(thesaurus, "Edit1").text(), QStringLiteral("None"));
    click(thesaurus, "RadioButton3");
    EXPECT_EQ(thesaurus.thesaurusName(), QStringLiteral("Geographic Names Information System"));
    click(thesaurus, "RadioButton2");
    thesaurus.accept();
    EXPECT_EQ(thesaurus.result(), QDialog::Rejected);

    TFrmNewTriKeys keys;
    keys.accept();
    EXPECT_EQ(keys.result(), QDialog::Rejected);
}

} // namespace
} // namespace tarnwick::testing
