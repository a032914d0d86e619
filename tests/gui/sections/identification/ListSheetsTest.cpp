/*
 * Tests the drop-down list sheets of the Identification and Metadata Reference sections: Status,
 * Security and Time Convention. Each test opens a sheet by node path, reads or picks combo box
 * entries and closes with OK. It then checks the stored item values, the node overlay or the
 * written project text. entriesOf turns a combo box into a string list so that whole entry lists
 * compare in one assertion. Some tests set a stored value through item() before open() so that the
 * sheet loads it.
 */
#include "sections/SectionSheetFixture.h"

#include <QComboBox>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Reads each entry's text in index order, including an empty entry where a list has one.
QStringList entriesOf(const QComboBox &list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.itemText(i));
    return entries;
}

using ListSheets = SectionSheetFixture;

// The Status sheet must open on its second tab and offer fixed, non-editable lists that each end
// in an empty entry. Both lists must start blank, and both picks must be written under one Status
// record.
TEST_F(ListSheets, StatusOffersTheStandardsValuesAndOpensOnUpdateFrequency)
{
    auto &sheet = open({"Identification", "Status"});
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Identification - Data Set Status"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    EXPECT_EQ(withoutMnemonic(pages.tabText(0)), QStringLiteral("Progress Status"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(1)), QStringLiteral("Update Frequency"));
    // Index 1 is the Update Frequency tab, so the sheet does not open on its first page.
    EXPECT_EQ(pages.currentIndex(), 1);

    auto &progress = control<QComboBox>(sheet, "CmbProgress");
    auto &update = control<QComboBox>(sheet, "CmbUpdate");
    // The trailing "" entry lets the user choose nothing, which the next test relies on.
    EXPECT_EQ(entriesOf(progress), (QStringList{"Complete", "In work", "Planned", ""}));
    EXPECT_EQ(entriesOf(update), (QStringList{"Continually", "Daily", "Weekly", "Monthly", "Annually", "Unknown",
                                              "As needed", "Irregular", "None planned", ""}));
    for (auto *list : {&progress, &update}) {
        EXPECT_FALSE(list->isEditable());
        // Both lists open with no current text, even though the empty entry is last rather than
        // first.
        EXPECT_EQ(list->currentText(), QString());
        EXPECT_EQ(list->toolTip(), QStringLiteral("Pick a Value from the List"));
    }

    chooseEntry(progress, QStringLiteral("In work"));
    chooseEntry(update, QStringLiteral("As needed"));
    ok(sheet);
    // Progress is written before the update frequency, each one tab deeper than the Status tag.
    EXPECT_THAT(projectText(), HasSubstr("\tStatus:\r\n"
                                         "\t\tProgress: In work\r\n"
                                         "\t\tMaintenance_and_Update_Frequency: As needed\r\n"));
    EXPECT_EQ(node({"Identification", "Status"}).OverlayIndex, NodeOverlay::Complete);
}

// A stored "Complete" is loaded, the empty entry is picked, and OK must store an empty value.
TEST_F(ListSheets, TheEmptyStatusEntryTakesAChoiceBack)
{
    item({"Identification", "Status"}, "CmbProgress").Value = "Complete";
    auto &sheet = open({"Identification", "Status"});
    auto &progress = control<QComboBox>(sheet, "CmbProgress");
    EXPECT_EQ(progress.currentText(), QStringLiteral("Complete"));
    chooseEntry(progress, QString());
    ok(sheet);
    EXPECT_EQ(item({"Identification", "Status"}, "CmbProgress").Value, "");
}

// A stored value that none of the lists offers must be shown as the current text and saved back
// unchanged, on all five list controls across four sheets.
TEST_F(ListSheets, AValueFromAFileThatNoListOffersIsKept)
{
    const std::vector<std::pair<NodePath, const char *>> lists{
        {{"Identification", "Status"}, "CmbProgress"},
        {{"Identification", "Status"}, "CmbUpdate"},
        {{"Identification", "Security Information"}, "CmbSecurityClass"},
        {{"Metadata Reference", "Security"}, "CmbSecurityClass"},
        {{"Metadata Reference", "Time Convention"}, "CmbTimeConvention"},
    };
    // The same value is used for each list; on failure, the control name is printed via <<.
    for (const auto &[path, listName] : lists) {
        item(path, listName).Value = "complete, see notes";
        auto &sheet = open(path);
        // The lists are not editable, yet the stored value must still appear as the current text.
        EXPECT_EQ(control<QComboBox>(sheet, listName).currentText(), QStringLiteral("complete, see notes"));
        ok(sheet);
        EXPECT_EQ(item(path, listName).Value, "complete, see notes") << listName;
    }
}

// One Security sheet serves two nodes; both are filled the same way, then their written records
// are checked.
TEST_F(ListSheets, SecurityStoresClassSystemClassificationAndHandling)
{
    // Each path must open a sheet with the same title, list and controls.
    for (const NodePath &path : {NodePath{"Identification", "Security Information"},
                                 NodePath{"Metadata Reference", "Security"}}) {
        auto &sheet = open(path);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Data Set Security"));
        auto &classification = control<QComboBox>(sheet, "CmbSecurityClass");
        EXPECT_EQ(entriesOf(classification), (QStringList{"Top Secret", "Secret", "Confidential", "Restricted",
                                                          "Unclassified", "Sensitive", "Other"}));
        EXPECT_EQ(classification.currentText(), QString());
        EXPECT_EQ(classification.toolTip(), QStringLiteral("Pick from the List"));
        typeInto(control<QLineEdit>(sheet, "EdtSecurityClassSystem"), QStringLiteral("Executive Order 12958"));
        chooseEntry(classification, QStringLiteral("Unclassified"));
        typeInto(control<QPlainTextEdit>(sheet, "MemSecurityDescript"), QStringLiteral("Public release"));
        ok(sheet);
        EXPECT_EQ(node(path).OverlayIndex, NodeOverlay::Complete);
    }
    // The project text is read once, after both sheets are saved, so it holds both sections'
    // records.
    const auto text = projectText();
    // The Identification record lists the handling description first, then the classification and
    // the system, which is not the order of the sheet's controls.
    EXPECT_THAT(text, HasSubstr("\tSecurity_Information:\r\n"
                                "\t\tSecurity_Handling_Description: Public release\r\n"
                                "\t\tSecurity_Classification: Unclassified\r\n"
                                "\t\tSecurity_Classification_System: Executive Order 12958\r\n"));
    // Metadata Reference writes the classification under its own prefixed tag; only that line is
    // checked.
    EXPECT_THAT(text, HasSubstr("\t\tMetadata_Security_Classification: Unclassified\r\n"));
}

// The Time Convention list must hold exactly three entries with no empty one, and the picked text
// must be stored as it is.
TEST_F(ListSheets, TimeConventionOffersItsThreeEntriesOnly)
{
    auto &sheet = open({"Metadata Reference", "Time Convention"});
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Time Convention"));
    auto &convention = control<QComboBox>(sheet, "CmbTimeConvention");
    EXPECT_FALSE(convention.isEditable());
    // Unlike the Status lists, there is no trailing empty entry to clear a choice.
    EXPECT_EQ(entriesOf(convention),
              (QStringList{"Local time", "Local time with time differential factor", "Universal time"}));
    EXPECT_EQ(convention.toolTip(), QStringLiteral("Pick Value from the List"));
    chooseEntry(convention, QStringLiteral("Universal time"));
    ok(sheet);
    EXPECT_EQ(item({"Metadata Reference", "Time Convention"}, "CmbTimeConvention").Value, "Universal time");
}

} // namespace
} // namespace tarnwick::testing
