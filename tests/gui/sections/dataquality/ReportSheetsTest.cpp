/*
 * Tests the data-quality sheets in three groups. The three accuracy sheets name their controls
 * alike but differ in captions, hints and export tags. Then come the sheets that hold a single
 * text, and the lists of source abbreviations of a process step. Each test opens a sheet through
 * the fixture, checks its captions, tab titles, tooltips and button texts, and types into it. It
 * then searches projectText for the exported lines, which end in "\r\n" and are indented by tabs.
 * Some tests reopen the sheet to check what was stored and loaded back.
 */
#include "controls/ControlGrid.h"
#include "sections/SectionSheetFixture.h"

#include <QPushButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using DataQualitySheets = SectionSheetFixture;

// The rows of a grid as one line, rows joined by " / ".
QString gridRows(const TControlGrid &grid)
{
    // Each row's cells are joined by "|" in the expected values, so an empty row of two cells
    // reads "|" and an empty row of one cell reads "".
    return rowsOf(grid).join(QStringLiteral(" / "));
}

// Fields: caption is the window title, reportTitle the first tab's text, gridHint the grid's
// tooltip; the four tags are the exported names of the report, an assessment, its value and its
// explanation.
struct AccuracyCase {
    NodePath node;
    QString caption;
    QString reportTitle;
    QString gridHint;
    std::string reportTag;
    std::string assessmentTag;
    std::string valueTag;
    std::string explanationTag;
};

// Attribute accuracy hints plain text, while both positional sheets ask for a real number in
// meters and share a report title.
const std::vector<AccuracyCase> accuracySheets{
    {{"Data Quality", "Attribute Accuracy"}, "Attribute Accuracy", "Attribute Accuracy Report", "Enter Text",
     "Attribute_Accuracy_Report", "Quantitative_Attribute_Accuracy_Assessment", "Attribute_Accuracy_Value",
     "Attribute_Accuracy_Explanation"},
    {{"Data Quality", "Positional Accuracy", "Horizontal Positional Accuracy"}, "Horizontal Positional Accuracy",
     "Accuracy Report", "Enter Real Number for Value in Meters and Text for Explanation",
     "Horizontal_Positional_Accuracy_Report", "Quantitative_Horizontal_Positional_Accuracy_Assessment",
     "Horizontal_Positional_Accuracy_Value", "Horizontal_Positional_Accuracy_Explanation"},
    {{"Data Quality", "Positional Accuracy", "Vertical Positional Accuracy"}, "Vertical Positional Accuracy",
     "Accuracy Report", "Enter Real Number for Value in Meters and Text for Explanation",
     "Vertical_Positional_Accuracy_Report", "Quantitative_Vertical_Positional_Accuracy_Assessment",
     "Vertical_Positional_Accuracy_Value", "Vertical_Positional_Accuracy_Explanation"},
};

TEST_F(DataQualitySheets, AccuracySheetsOpenOnTheirAssessmentsUnderTheirOwnTitles)
{
    for (const auto &c : accuracySheets) {
        auto &sheet = open(c.node);
        EXPECT_EQ(sheet.windowTitle(), c.caption);
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        // The assert keeps tabText(1) from being read on a sheet with fewer tabs.
        ASSERT_EQ(pages.count(), 2) << c.caption.toStdString();
        EXPECT_EQ(withoutMnemonic(pages.tabText(0)), c.reportTitle);
        EXPECT_EQ(withoutMnemonic(pages.tabText(1)), QStringLiteral("Quantitative Accuracy Assesment"));
        // The sheets open on the second tab, the assessments.
        EXPECT_EQ(pages.currentIndex(), 1);
        auto &grid = control<TControlGrid>(sheet, "ControlGridAssesmentRecords");
        EXPECT_EQ(grid.toolTip(), c.gridHint);
        EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Value"));
        EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Explanation"));
        // A new sheet shows one empty row of two cells.
        EXPECT_EQ(gridRows(grid), QStringLiteral("|"));
        // Captions carry "&" before their mnemonic letter.
        for (const auto &[button, caption] : {std::pair{"NewAssesmentbtn", "&New"},
                                              {"RemoveAssesmentbtn", "&Remove"},
                                              {"ClearAllAssesmentbtn", "&Clear All"}})
            EXPECT_EQ(control<QPushButton>(sheet, button).text(), QString::fromLatin1(caption));
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

// Each report keeps its own text and assessments, though all three sheets
// name their controls alike; a blank row between two filled ones is dropped,
// and a row without explanation stays a record of its own.
TEST_F(DataQualitySheets, AccuracyReportsAndAssessmentsAreStoredRowByRow)
{
    for (const auto &c : accuracySheets) {
        auto &sheet = open(c.node);
        const auto report = QStringLiteral("Checked for %1").arg(c.caption);
        typeInto(control<QPlainTextEdit>(sheet, "MemAttributeAccuracyReport"), report);
        auto &grid = control<TControlGrid>(sheet, "ControlGridAssesmentRecords");
        // Row 0 is filled and two rows are added; row 1 stays blank and row 2 gets only a value.
        typeIntoCell(grid, 0, 0, QStringLiteral("0.5"));
        typeIntoCell(grid, 0, 1, QStringLiteral("by resurvey"));
        click(sheet, "NewAssesmentbtn");
        click(sheet, "NewAssesmentbtn");
        typeIntoCell(grid, 2, 0, QStringLiteral("12"));
        ok(sheet);

        const std::string text = projectText();
        // One tab per path element: two for Attribute Accuracy, three for the positional sheets,
        // with values and explanations one tab deeper.
        const std::string tabs(c.node.size(), '\t');
        // The report comes first, then two assessments: the blank row 1 leaves no record, and row
        // 2 is written with its value only.
        EXPECT_THAT(text, HasSubstr(tabs + c.reportTag + ": " + report.toStdString() + "\r\n" + tabs
                                    + c.assessmentTag + ":\r\n" + tabs + "\t" + c.valueTag + ": 0.5\r\n" + tabs
                                    + "\t" + c.explanationTag + ": by resurvey\r\n" + tabs + c.assessmentTag
                                    + ":\r\n" + tabs + "\t" + c.valueTag + ": 12\r\n"))
            << c.caption.toStdString();
        // An empty explanation is not written.
        EXPECT_THAT(text, Not(HasSubstr(c.valueTag + ": 12\r\n" + tabs + "\t" + c.explanationTag)));
        // The report alone completes the section; the partial assessment list is left out of a build.
        EXPECT_EQ(node(c.node).OverlayIndex, NodeOverlay::Complete) << c.caption.toStdString();

        auto &reopened = open(c.node);
        EXPECT_EQ(gridRows(control<TControlGrid>(reopened, "ControlGridAssesmentRecords")),
                  QStringLiteral("0.5|by resurvey / 12| / |"));
        EXPECT_EQ(control<QPlainTextEdit>(reopened, "MemAttributeAccuracyReport").toPlainText(), report);
        // Clear All followed by OK leaves no assessment tag at all in the export.
        click(reopened, "ClearAllAssesmentbtn");
        ok(reopened);
        EXPECT_THAT(projectText(), Not(HasSubstr(c.assessmentTag))) << c.caption.toStdString();
    }
}

// Fields: control is the field's object name, hint its tooltip, typed what the test enters and
// written the line expected in the export.
struct SingleTextCase {
    NodePath node;
    QString caption;
    const char *control;
    QString hint;
    QString typed;
    std::string written;
};

// Prefixes for the first source and the first process step; below appends the named child to a
// path.
const NodePath firstSource{"Data Quality", "Lineage", "Source Information", "Source Information 1"};
const NodePath firstStep{"Data Quality", "Lineage", "Process Step", "Process Step 1"};

// The sheets of one text each: what they show and the line they write.
TEST_F(DataQualitySheets, SheetsOfOneTextStoreItAsTyped)
{
    // written is matched as a substring, so its leading tabs set only a least depth of
    // indentation.
    const std::vector<SingleTextCase> cases{
        {{"Data Quality", "Logical Consistency Report"}, "Logical Consistency Report", "MemLogicalConsistencyReport",
         "Enter Text", "No loops", "\tLogical_Consistency_Report: No loops\r\n"},
        {{"Data Quality", "Completeness Report"}, "Completeness Report", "MemCompletenessReport", "Enter Text",
         "All roads", "\tCompleteness_Report: All roads\r\n"},
        {{"Data Quality", "Cloud Cover"}, "Cloud Cover", "EdtCloudCover", "Enter Integer from 0-100 or UNKNOWN",
         "about 15", "\tCloud_Cover: about 15\r\n"},
        {below(firstSource, {"Source Scale Denominator"}), "Source Scale Denominator", "EdtSourceScaleDenominator",
         "Enter Integer (i.e. 24000 for 1:24000-scale map)", "24000", "\t\t\tSource_Scale_Denominator: 24000\r\n"},
        {below(firstSource, {"Source Citation Abbreviation"}), "Source Citation Abbreviation",
         "EdtSourceCitationAbbreviation", "Enter Text", "USGS 1", "\t\t\tSource_Citation_Abbreviation: USGS 1\r\n"},
        {below(firstSource, {"Source Contribution"}), "Source Contribution", "MemSourceContribution", "Enter Text",
         "Roads", "\t\t\tSource_Contribution: Roads\r\n"},
        {below(firstStep, {"Process Description"}), "Process Description", "MemProcessDescription", "Enter Text",
         "Digitized", "\t\t\tProcess_Description: Digitized\r\n"},
    };
    for (const auto &c : cases) {
        auto &sheet = open(c.node);
        EXPECT_EQ(sheet.windowTitle(), c.caption);
        EXPECT_EQ(withoutMnemonic(control<QTabWidget>(sheet, "PageControl1").tabText(0)), QStringLiteral("General"));
        auto &field = control<QWidget>(sheet, c.control);
        EXPECT_EQ(field.toolTip(), c.hint) << c.control;
        // A memo or a line edit; dynamic_cast on a reference throws std::bad_cast for any other
        // kind of widget, which ends the test.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(&field))
            typeInto(*memo, c.typed);
        else
            typeInto(dynamic_cast<QLineEdit &>(field), c.typed);
        ok(sheet);
        EXPECT_THAT(projectText(), HasSubstr(c.written)) << c.control;
        // One filled text is enough to mark each of these sections complete.
        EXPECT_EQ(node(c.node).OverlayIndex, NodeOverlay::Complete) << c.control;
    }
}

TEST_F(DataQualitySheets, UsedAndProducedAbbreviationsAreRowsOfTheirOwnLists)
{
    // Each case pairs a sheet title with the tag its rows are exported under.
    const std::vector<std::pair<const char *, std::string>> cases{
        {"Source Used Citation Abbreviation", "Source_Used_Citation_Abbreviation"},
        {"Source Produced Citation Abbreviation", "Source_Produced_Citation_Abbreviation"},
    };
    for (const auto &[text, tag] : cases) {
        const auto path = below(firstStep, {text});
        auto &sheet = open(path);
        EXPECT_EQ(sheet.windowTitle(), QString::fromLatin1(text));
        auto &grid = control<TControlGrid>(sheet, "ControlGridSourceCitationAbbreviation");
        EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Abbreviation"));
        EXPECT_EQ(grid.toolTip(), QStringLiteral("Enter Text"));
        for (const auto &[button, caption] : {std::pair{"NewAbbreviationbtn", "&New"},
                                              {"RemoveAbbreviationbtn", "&Remove"},
                                              {"ClearAbbreviationbtn", "&Clear All"}})
            EXPECT_EQ(control<QPushButton>(sheet, button).text(), QString::fromLatin1(caption));
        // The grid starts with one row, so New is clicked only before the second and third
        // abbreviations, filling rows 0, 1 and 2.
        int row = 0;
        for (const char *abbreviation : {"DLG", "NHD", "GNIS"}) {
            if (row > 0)
                click(sheet, "NewAbbreviationbtn");
            typeIntoCell(grid, row++, 0, QString::fromLatin1(abbreviation));
        }
        ok(sheet);
        // Each abbreviation becomes its own line under the same tag, in grid order.
        EXPECT_THAT(projectText(), HasSubstr("\t\t\t" + tag + ": DLG\r\n\t\t\t" + tag + ": NHD\r\n\t\t\t" + tag
                                             + ": GNIS\r\n"))
            << text;

        auto &reopened = open(path);
        EXPECT_EQ(gridRows(control<TControlGrid>(reopened, "ControlGridSourceCitationAbbreviation")),
                  QStringLiteral("DLG / NHD / GNIS / "));
        // Cancel closes the reopened sheet without storing, and it is deleted before the next
        // case.
        click(reopened, "BtnCancel");
        deleteClosedSheets();
    }
}

} // namespace
} // namespace tarnwick::testing
