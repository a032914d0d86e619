/*
 * Tests the constraint sheets of the Identification and Metadata Reference sections, driven by the
 * constraintSheets table. For each node the table gives its memo control, its captions, its
 * exported line and whether it is mandatory. The None radio button puts "None" into a disabled
 * memo, Other empties the memo and enables it, and typing "None" chooses None. Each loop pass
 * closes with OK, or cancels and disposes of the sheet, before the next node opens.
 */
#include "sections/SectionSheetFixture.h"
#include "sheets/MandatoryMark.h"

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Every node whose constraints store "no constraints" as the text "None".
struct ConstraintSheet {
    NodePath node;
    const char *memoName;
    const char *caption;
    const char *noneCaption;
    const char *itemLine;
    // The identification's constraints are mandatory, the metadata's optional.
    bool mandatory;
};
// Four cases. Only the Identification constraints are mandatory, and the Metadata Reference ones
// export under a "Metadata_" tag.
const ConstraintSheet constraintSheets[] = {
    {{"Identification", "Access Constraints"}, "MemAConstraint", "Access Constraints", "No Access Constraints",
     "\tAccess_Constraints: None\r\n", true},
    {{"Identification", "Use Constraints"}, "MemUConstraint", "Use Constraints", "No Use Constraints",
     "\tUse_Constraints: None\r\n", true},
    {{"Metadata Reference", "Access Constraints"}, "MemAConstraint", "Access Constraints", "No Access Constraints",
     "\tMetadata_Access_Constraints: None\r\n", false},
    {{"Metadata Reference", "Use Constraints"}, "MemUConstraint", "Use Constraints", "No Use Constraints",
     "\tMetadata_Use_Constraints: None\r\n", false},
};

using ConstraintSheets = SectionSheetFixture;

TEST_F(ConstraintSheets, TheMandatoryMarkShowsOnlyForMandatoryConstraints)
{
    for (const auto &sheetCase : constraintSheets) {
        auto &sheet = open(sheetCase.node);
        auto *mark = sheet.findChild<MandatoryMark *>();
        // ASSERT because the mark is dereferenced on the next line.
        ASSERT_NE(mark, nullptr) << sheetCase.node.front();
        // The mark exists on all four sheets but is visible only where the constraint is
        // mandatory.
        EXPECT_EQ(mark->isVisible(), sheetCase.mandatory) << sheetCase.node.front() << " " << sheetCase.caption;
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(ConstraintSheets, NewConstraintsOpenOnOtherAndStayIncompleteWhenEmpty)
{
    for (const auto &sheetCase : constraintSheets) {
        auto &sheet = open(sheetCase.node);
        EXPECT_EQ(sheet.windowTitle(), QLatin1String(sheetCase.caption));
        EXPECT_EQ(withoutMnemonic(control<QRadioButton>(sheet, "RBtnAconstraintNone").text()), QLatin1String(sheetCase.noneCaption));
        EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnAConstraintOther").isChecked());
        EXPECT_TRUE(control<QPlainTextEdit>(sheet, sheetCase.memoName).isEnabled());
        ok(sheet);
        // OK with an empty memo does not complete the node.
        EXPECT_NE(node(sheetCase.node).OverlayIndex, NodeOverlay::Complete) << sheetCase.caption;
    }
}

TEST_F(ConstraintSheets, NoConstraintsIsStoredAsNoneAndCompletesTheSection)
{
    for (const auto &sheetCase : constraintSheets) {
        auto &sheet = open(sheetCase.node);
        click(sheet, "RBtnAconstraintNone");
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        // Clicking None writes "None" into the memo and disables it.
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("None"));
        EXPECT_FALSE(memo.isEnabled());
        ok(sheet);
        EXPECT_EQ(node(sheetCase.node).OverlayIndex, NodeOverlay::Complete) << sheetCase.caption;
        EXPECT_THAT(projectText(), HasSubstr(sheetCase.itemLine));

        auto &reopened = open(sheetCase.node);
        EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnAconstraintNone").isChecked());
        EXPECT_FALSE(control<QPlainTextEdit>(reopened, sheetCase.memoName).isEnabled());
        click(reopened, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(ConstraintSheets, TypingNoneChoosesNoConstraints)
{
    // Spaces around the word still choose None.
    for (const QString &typed : {QStringLiteral("None"), QStringLiteral("  None ")}) {
        auto &sheet = open({"Identification", "Access Constraints"});
        auto &memo = control<QPlainTextEdit>(sheet, "MemAConstraint");
        typeInto(memo, typed);
        EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnAconstraintNone").isChecked()) << typed.toStdString();
        EXPECT_FALSE(memo.isEnabled());
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(ConstraintSheets, OtherEmptiesNoneAndOpensTheMemo)
{
    for (const auto &sheetCase : constraintSheets) {
        // The stored memo is set to "None" before opening, so the sheet starts on None.
        memo(sheetCase.node, sheetCase.memoName).Lines = {"None"};
        auto &sheet = open(sheetCase.node);
        auto &memo = control<QPlainTextEdit>(sheet, sheetCase.memoName);
        click(sheet, "RBtnAConstraintOther");
        EXPECT_TRUE(memo.toPlainText().isEmpty());
        EXPECT_TRUE(memo.isEnabled());
        typeInto(memo, QStringLiteral("Not for navigation"));
        EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnAConstraintOther").isChecked());
        ok(sheet);
        // this-> is needed because the local memo widget hides the fixture's memo method.
        EXPECT_EQ(this->memo(sheetCase.node, sheetCase.memoName).Lines,
                  std::vector<std::string>{"Not for navigation"});
    }
}

TEST_F(ConstraintSheets, UseConstraintsGiveTheMemoTheFocus)
{
    auto &sheet = open({"Identification", "Use Constraints"});
    auto &memo = control<QPlainTextEdit>(sheet, "MemUConstraint");
    // Activating the subwindow puts the focus on the memo, and it returns there after a switch to
    // None and back to Other.
    host.area.setActiveSubWindow(&sheet);
    EXPECT_TRUE(memo.hasFocus());
    click(sheet, "RBtnAconstraintNone");
    click(sheet, "RBtnAConstraintOther");
    EXPECT_TRUE(memo.hasFocus());
}

} // namespace
} // namespace tarnwick::testing
