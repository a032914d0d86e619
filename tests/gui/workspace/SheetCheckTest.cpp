// Looking at a record never changes it: every sheet of every record fixture
// of the project, closed with OK or Cancel without a change, leaves the
// project file and the metadata file as they were.

#include "MainFormFixture.h"

#include "sheets/FrmPropertiesPages.h"
#include "sheets/SheetTestSupport.h"
#include "support/RecordFiles.h"
#include "core/ElementBuilders.h"
#include "model/MetaTextWriter.h"
#include "workspace/SheetCheck.h"

#include <QLineEdit>

#include <algorithm>
#include <filesystem>

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

// Four parent steps from this file reach the source root. For example, the file's path goes to
// workspace, then gui, then tests, then the root.
const fs::path sourceFolder = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();

// The record fixtures of the project, in groups that run side by side. The
// published records take longest (over a hundred sheets each), so their
// folder is shared out among several groups: group `part` of `parts` takes
// every parts-th record.
struct FixtureGroup {
    const char *name;
    std::vector<const char *> folders;
    // With the defaults part 0 of 1, a group takes every record of its folders.
    int part = 0;
    int parts = 1;
};

// The four RealRecords groups split tests/core/records by index modulo 4.
const std::vector<FixtureGroup> fixtureGroups{
    {"SectionFixtures", {"tests/core/sections", "tests/gui/sections"}},
    {"CompleteRecords", {"tests/core/check", "tests/core/xml", "tests/gui/workspace"}},
    {"RealRecords1", {"tests/core/records"}, 0, 4},
    {"RealRecords2", {"tests/core/records"}, 1, 4},
    {"RealRecords3", {"tests/core/records"}, 2, 4},
    {"RealRecords4", {"tests/core/records"}, 3, 4},
    {"FuzzCorpus", {"fuzz/corpus"}},
};

// Test names and failures show a group by its name.
void PrintTo(const FixtureGroup &group, std::ostream *out)
{
    *out << group.name;
}

std::vector<fs::path> recordsOf(const FixtureGroup &group)
{
    std::vector<fs::path> records;
    for (const char *folder : group.folders) {
        const auto below = testing::recordFilesBelow(sourceFolder / folder);
        // Takes the records at indices part, part + parts, and so on from each folder's list. Part
        // 1 of 4 over ten records takes 1, 5 and 9. The groups cover every index once when each
        // call lists a folder in the same order.
        for (std::size_t index = group.part; index < below.size(); index += group.parts)
            records.push_back(below[index]);
    }
    return records;
}

QString described(const SheetCheckResult &result, SheetClosing closing)
{
    // Joins the descriptions of all faults. The text is empty when there are none.
    QString text;
    for (const auto &fault : result.faults)
        text += describeFault(fault, closing);
    return text;
}

// The program's own main window over the designed section tree.
struct SheetCheckOnWindow : MainFormFixture {
    SheetCheckOnWindow() { showWindow(sectionTreeRows()); }

    // Each call runs a new SheetCheck against the shown window, closing every sheet the given way.
    SheetCheckResult check(const QString &file, SheetClosing closing) { return SheetCheck(*window).run(file, closing); }
};

struct EveryRecordFixture : SheetCheckOnWindow, ::testing::WithParamInterface<FixtureGroup> {};

TEST_P(EveryRecordFixture, ChangesNothingThroughASheetClosedWithOkOrCancel)
{
    const auto records = recordsOf(GetParam());
    ASSERT_FALSE(records.empty()) << "the fixtures moved";
    for (const auto &record : records) {
        const auto file = QString::fromStdString(record.string());
        // Each record is checked twice: every sheet closed with OK, then every sheet closed with
        // Cancel. An open error stops the test. At least one sheet must be checked, and no fault
        // may be found.
        for (const auto closing : {SheetClosing::Ok, SheetClosing::Cancel}) {
            const auto result = check(file, closing);
            ASSERT_TRUE(result.openError.isNull()) << record << ": " << result.openError.toStdString();
            EXPECT_GT(result.sheetsChecked, 0) << record;
            EXPECT_TRUE(result.faults.empty()) << record << "\n" << described(result, closing).toStdString();
        }
    }
}

// Each instance is named after its group, so a failure names the group that holds the record.
INSTANTIATE_TEST_SUITE_P(Groups, EveryRecordFixture, ::testing::ValuesIn(fixtureGroups),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordFixtures, EveryRecordFixtureBelongsToAGroup)
{
    std::vector<fs::path> grouped;
    for (const auto &group : fixtureGroups) {
        const auto records = recordsOf(group);
        grouped.insert(grouped.end(), records.begin(), records.end());
    }
    // Collects every record under tests and fuzz/corpus and requires each one to appear in some
    // group. A record in a folder no group lists fails here.
    auto all = testing::recordFilesBelow(sourceFolder / "tests");
    const auto corpus = testing::recordFilesBelow(sourceFolder / "fuzz/corpus");
    all.insert(all.end(), corpus.begin(), corpus.end());
    for (const auto &record : all)
        EXPECT_NE(std::find(grouped.begin(), grouped.end(), record), grouped.end()) << record << " is never checked";
}

// ---- the check finds what a faulty sheet does

// A status sheet that stores the progress with a word of its own.
class RewritingSheet : public TFrmPropertiesPages {
public:
    explicit RewritingSheet(SheetHost &host)
        : TFrmPropertiesPages(host)
    {
        // One General page holding the design edit CmbProgress.
        addPage(QStringLiteral("General"), designEdit(QStringLiteral("CmbProgress")));
    }

protected:
    void SaveEdit(QLineEdit &edit) override
    {
        // Adds " again" before the base class saves, so OK writes a changed progress even when the
        // user changed nothing.
        edit.setText(edit.text() + QStringLiteral(" again"));
        TFrmPropertiesPages::SaveEdit(edit);
    }
};

// A status sheet that greets the user.
class TalkativeSheet : public TFrmPropertiesPages {
public:
    explicit TalkativeSheet(SheetHost &host)
        : TFrmPropertiesPages(host)
    {
        addPage();
        // Shows an information message while the sheet is built, which the check must report as a
        // fault.
        userPrompts().information(this, QStringLiteral("Hello"));
    }
};

template <class Sheet>
SheetFactory statusSheetIs(std::string_view formClass)
{
    // Only the status form is replaced. Every other form class gets the usual sheetFactory.
    if (formClass == "TFrmSetStatus")
        return [](SheetHost &host) -> TFrmPropertiesPages * { return new Sheet(host); };
    return sheetFactory(formClass);
}

// A record whose status is complete, so that a build writes it.
struct FaultySheets : SheetCheckOnWindow {
    // Written with CRLF line ends. Progress is Complete and a Metadata_Date is present, so a build
    // writes the record.
    QString survey = QString::fromStdString(
        folder.write("survey.met", crlf({"Identification_Information:", "\tStatus:", "\t\tProgress: Complete",
                                         "\t\tMaintenance_and_Update_Frequency: Irregular",
                                         "Metadata_Reference_Information:", "\tMetadata_Date: 19970115"})));

    // The number of the line in the text that Save or Build would write now.
    int lineNumber(const std::string &line, void (Project::*write)(MetaTextWriter &))
    {
        // Writes the current project into memory through the member pointer, either writeProject
        // or writeMetadata. It finds the line as a whole line between "\n" and "\r\n", then counts
        // the newlines up to and including the one before it and adds 1. For "a\r\nb\r\n" and line
        // "b", the match is at 2, one newline is counted, and the result is 2. A line not found
        // gives 0.
        StringTextWriter writer;
        (window->project().*write)(writer);
        const auto &text = writer.text();
        const auto at = text.find("\n" + line + "\r\n");
        return at == std::string::npos ? 0 : static_cast<int>(std::count(text.begin(), text.begin() + at + 1, '\n')) + 1;
    }
};

TEST_F(FaultySheets, ARewrittenValueIsShownLineByLineAfterOkButNotAfterCancel)
{
    InstalledOpener rewriting(*window, &statusSheetIs<RewritingSheet>);
    // After OK, exactly one fault is found, at the status node, with no problems listed, only
    // changed lines.
    const auto ok = check(survey, SheetClosing::Ok);
    ASSERT_EQ(ok.faults.size(), 1u) << described(ok, SheetClosing::Ok).toStdString();
    const auto &fault = ok.faults.front();
    EXPECT_EQ(fault.node, "Identification/Status");
    EXPECT_EQ(fault.formClass, "TFrmSetStatus");
    EXPECT_TRUE(fault.problems.isEmpty()) << fault.problems.join(u'\n').toStdString();
    const std::string rewritten = "\t\tProgress: Complete again";
    const int projectLine = lineNumber(rewritten, &Project::writeProject);
    const int metadataLine = lineNumber(rewritten, &Project::writeMetadata);
    ASSERT_GT(projectLine, 0);
    ASSERT_GT(metadataLine, 0);
    // An ASSERT inside a lambda returns only from the lambda, so the other checks still run.
    const auto expectLines = [](const std::vector<DifferentLine> &lines, int number) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].side, '-');
        EXPECT_EQ(lines[0].text, "\t\tProgress: Complete");
        EXPECT_EQ(lines[1].side, '+');
        EXPECT_EQ(lines[1].text, "\t\tProgress: Complete again");
        for (const auto &line : lines)
            EXPECT_EQ(line.number, number) << "the line is replaced in place";
    };
    expectLines(fault.projectLines, projectLine);
    expectLines(fault.metadataLines, metadataLine);
    // Each file shows the old line with - and the new line with +, both under the same line
    // number.
    EXPECT_EQ(describeFault(fault, SheetClosing::Ok),
              QStringLiteral("Identification/Status (TFrmSetStatus), OK without a change:\n"
                             "  project file:\n"
                             "    -%1 \t\tProgress: Complete\n"
                             "    +%1 \t\tProgress: Complete again\n"
                             "  metadata file:\n"
                             "    -%2 \t\tProgress: Complete\n"
                             "    +%2 \t\tProgress: Complete again\n")
                  .arg(projectLine)
                  .arg(metadataLine));
    EXPECT_GT(ok.sheetsChecked, 10) << "every sheet of the tree is opened";

    // Cancel discards the rewrite, so no fault is found, and just as many sheets are opened as
    // after OK.
    const auto cancel = check(survey, SheetClosing::Cancel);
    EXPECT_TRUE(cancel.faults.empty()) << described(cancel, SheetClosing::Cancel).toStdString();
    EXPECT_EQ(cancel.sheetsChecked, ok.sheetsChecked);
}

TEST_F(FaultySheets, AMessageOfASheetIsAFaultWhicheverWayItCloses)
{
    InstalledOpener talkative(*window, &statusSheetIs<TalkativeSheet>);
    // The message is a fault whether the sheet closes with OK or Cancel. It lists no changed
    // lines.
    for (const auto closing : {SheetClosing::Ok, SheetClosing::Cancel}) {
        const auto result = check(survey, closing);
        ASSERT_EQ(result.faults.size(), 1u) << described(result, closing).toStdString();
        EXPECT_EQ(result.faults.front().node, "Identification/Status");
        EXPECT_EQ(result.faults.front().problems, QStringList{"showed information: Hello"});
        EXPECT_TRUE(result.faults.front().projectLines.empty());
    }
    // The check answers the sheet's message itself, so nothing reaches the fixture's prompts.
    EXPECT_TRUE(prompts.shown.isEmpty()) << "the check answers for the user: " << prompts.shown.join(u'\n').toStdString();
}

TEST_F(FaultySheets, AFileThatCannotBeReadIsReported)
{
    // A missing file gives a non-empty open error, and no sheet is checked.
    const auto result = check(path("missing.met"), SheetClosing::Ok);
    EXPECT_FALSE(result.openError.isEmpty());
    EXPECT_EQ(result.sheetsChecked, 0);
}

} // namespace
} // namespace tarnwick::testing
