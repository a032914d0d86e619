/*
 * Tests the Identification sheets whose optional memo is paired with a "None" check box. The table
 * optionalMemoSheets gives each sheet's node, memo control, caption and written tag. Most tests
 * loop over it, seeding the memo through memo() before open() and reading it back after ok(). The
 * box and the memo move together: checked means empty and disabled, unchecked means editable. A
 * last test covers the three text pages of the Description sheet.
 */
#include "sections/SectionSheetFixture.h"

#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sheets whose optional memo has a "None" box.
struct OptionalMemoSheet {
    // Node name under "Identification", passed to open().
    const char *node;
    // Object name of the memo control, also used to find the stored element bound to it.
    const char *memoName;
    const char *caption;
    // Tag expected in the project text only while the memo has text.
    const char *tag;
};
const OptionalMemoSheet optionalMemoSheets[] = {
    {"Description", "MemSupplemental", "Description", "Supplemental_Information"},
    {"Data Set Credit", "MemSetCredit", "Data Set Credit", "Data_Set_Credit"},
    {"Native Data Set Environment", "MemNative", "Native Data Set Environment", "Native_Data_Set_Environment"},
};

using OptionalMemoSheets = SectionSheetFixture;

// Cancel closes each sheet, and deleteClosedSheets frees it before the next sheet opens with
// controls of the same names.
TEST_F(OptionalMemoSheets, AnEmptyElementOpensWithNoneCheckedAndTheMemoGreyed)
{
    for (const auto &sheetCase : optionalMemoSheets) {
        auto &sheet = open({"Identification", sheetCase.node});
        EXPECT_EQ(sheet.windowTitle(), QLatin1String(sheetCase.caption));
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        auto &none = control<QCheckBox>(sheet, "ChkNone");
        EXPECT_EQ(withoutMnemonic(none.text()), QStringLiteral("None"));
        EXPECT_TRUE(none.isChecked()) << sheetCase.node;
        EXPECT_FALSE(memo.isEnabled()) << sheetCase.node;
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(OptionalMemoSheets, TextOpensWithNoneClearedAndIsKeptOnSave)
{
    for (const auto &sheetCase : optionalMemoSheets) {
        // Seeding stored lines before opening makes the sheet load text instead of opening empty.
        memo({"Identification", sheetCase.node}, sheetCase.memoName).Lines = {"Stored text"};
        auto &sheet = open({"Identification", sheetCase.node});
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        EXPECT_FALSE(control<QCheckBox>(sheet, "ChkNone").isChecked()) << sheetCase.node;
        EXPECT_TRUE(memo.isEnabled());
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("Stored text"));
        // The typed text is appended to the loaded line, giving the single line "Stored text and
        // more".
        typeInto(memo, QStringLiteral(" and more"));
        ok(sheet);
        // this-> reaches the fixture's memo() accessor, which the local variable memo hides.
        EXPECT_EQ(this->memo({"Identification", sheetCase.node}, sheetCase.memoName).Lines,
                  std::vector<std::string>{"Stored text and more"});
    }
}

TEST_F(OptionalMemoSheets, CheckingNoneEmptiesTheElementSoItIsNotWritten)
{
    for (const auto &sheetCase : optionalMemoSheets) {
        memo({"Identification", sheetCase.node}, sheetCase.memoName).Lines = {"Stored text"};
        auto &sheet = open({"Identification", sheetCase.node});
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        // Checking None must clear the memo text at once and disable it.
        click(sheet, "ChkNone");
        EXPECT_TRUE(memo.toPlainText().isEmpty());
        EXPECT_FALSE(memo.isEnabled());
        ok(sheet);
        auto &item = this->memo({"Identification", sheetCase.node}, sheetCase.memoName);
        EXPECT_TRUE(item.Lines.empty()) << sheetCase.node;
        // With no lines left, the element is marked fsEmpty and its tag must be absent from the
        // project text.
        EXPECT_EQ(item.FillState, fsEmpty);
        EXPECT_THAT(projectText(), Not(HasSubstr(sheetCase.tag)));
    }
}

TEST_F(OptionalMemoSheets, UncheckingNoneOpensTheMemoForTyping)
{
    for (const auto &sheetCase : optionalMemoSheets) {
        // A new element opens with None checked (see the first test), so one click unchecks it.
        auto &sheet = open({"Identification", sheetCase.node});
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        click(sheet, "ChkNone");
        EXPECT_TRUE(memo.isEnabled()) << sheetCase.node;
        typeInto(memo, QStringLiteral("Typed"));
        ok(sheet);
        EXPECT_EQ(this->memo({"Identification", sheetCase.node}, sheetCase.memoName).Lines,
                  std::vector<std::string>{"Typed"});
    }
}

// The Description sheet must open on its Purpose tab. A one-line abstract must stay on its tag
// line, and a two-line purpose must be written as an indented block.
TEST_F(OptionalMemoSheets, DescriptionOpensOnPurposeAndStoresAllThreeTexts)
{
    auto &sheet = open({"Identification", "Description"});
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(withoutMnemonic(pages.tabText(0)), QStringLiteral("Abstract"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(1)), QStringLiteral("Purpose"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(2)), QStringLiteral("Supplemental"));
    EXPECT_EQ(pages.currentIndex(), 1);

    typeInto(control<QPlainTextEdit>(sheet, "MemAbstract"), QStringLiteral("What the data set holds"));
    auto &purpose = control<QPlainTextEdit>(sheet, "MemPurpose");
    typeInto(purpose, QStringLiteral("Why"));
    // Return splits the purpose into two stored lines.
    QTest::keyClick(&purpose, Qt::Key_Return);
    QTest::keyClicks(&purpose, QStringLiteral("it was made"));
    ok(sheet);

    // A one-line memo follows its tag; a multi-line one starts on the next line, one tab deeper
    // per line.
    EXPECT_THAT(projectText(), HasSubstr("\tDescription:\r\n"
                                         "\t\tAbstract: What the data set holds\r\n"
                                         "\t\tPurpose:\r\n"
                                         "\t\t\tWhy\r\n"
                                         "\t\t\tit was made\r\n"));
    EXPECT_EQ(node({"Identification", "Description"}).OverlayIndex, NodeOverlay::Complete);
}

} // namespace
} // namespace tarnwick::testing
