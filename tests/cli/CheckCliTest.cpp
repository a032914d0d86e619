/*
 * Runs the tool's check command on records made from a complete fixture with one line swapped, and
 * compares what it prints. The text report has one line per problem and a summary, the JSON holds
 * the same facts, and files are reported in the order they were named. Exit codes are 0 for a
 * clean or warnings-only run, 3 when a file has errors, 1 when a file cannot be read, and 2 for
 * bad usage.
 */
#include "CliRun.h"
#include "core/check/CheckFixture.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::completeRecordWith;
using testing::runCli;
using testing::TemporaryFolder;

// Month 13 and day 32 make an error, reported with the element's path and number.
const std::string wrongDate = completeRecordWith("Publication_Date: 19970300", "Publication_Date: 19971332");
// A Progress value outside the standard's list yields only a warning.
const std::string unknownProgress = completeRecordWith("Progress: Complete", "Progress: Finished");

TEST(CheckCli, PrintsOneLinePerProblemAndASummary)
{
    TemporaryFolder folder;
    const auto file = folder.write("roads.met", wrongDate);
    const auto run = runCli("check " + file, folder);
    // 3 is the exit code for errors found. The report goes to stdout, and stderr stays empty.
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.out, file + ": Identification/Citation/Publication Date (8.2): error: \"19971332\" is not a date (YYYY, "
                              "YYYYMM or YYYYMMDD, with a real month and day) or one of \"Unknown\", \"Unpublished "
                              "material\"\n"
                              "1 file checked: 1 error, 0 warnings\n");
    EXPECT_EQ(run.err, "");
}

TEST(CheckCli, ExitsByWhatItFound)
{
    TemporaryFolder folder;
    const auto complete = folder.write("complete.met", testing::readCheckFixture("complete.met"));
    const auto warned = folder.write("warned.met", unknownProgress);
    const auto wrong = folder.write("wrong.met", wrongDate);
    // A missing file outweighs the other file's error and gives 1 rather than 3. No file, an
    // unknown format, -o on check, and --format on status are usage errors that give 2.
    const struct {
        std::string arguments;
        int exitCode;
    } cases[] = {
        {"check " + complete, 0},
        {"check " + warned, 0},                                     // warnings alone
        {"check " + warned + " " + wrong, 3},                       // errors in one file
        {"check " + wrong + " " + folder.path("missing.met"), 1},   // a file not read
        {"check", 2},
        {"check --format xml " + complete, 2},
        {"check " + complete + " -o " + folder.path("out.txt"), 2},
        {"status --format json " + complete, 2},
    };
    for (const auto &[arguments, exitCode] : cases)
        EXPECT_EQ(runCli(arguments, folder).exitCode, exitCode) << arguments;
}

TEST(CheckCli, JsonHoldsTheSameForOtherTools)
{
    TemporaryFolder folder;
    const auto file = folder.write("status.met", unknownProgress);
    const auto run = runCli("check --format json " + file, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The JSON has one object per file with its counts and problems, and each problem gives its
    // path both as text and as node names. Totals for all files follow.
    EXPECT_EQ(run.out, "{\"files\": [\n  {\"file\": \"" + file +
                           "\", \"errors\": 0, \"warnings\": 1, \"problems\": [\n    {\"severity\": \"warning\", "
                           "\"path\": \"Identification/Status/Progress\", \"node\": [\"Identification\", \"Status\"], "
                           "\"number\": \"1.4.1\", \"tag\": \"Progress\", \"message\": \"\\\"Finished\\\" is not one of the "
                           "standard's values \\\"Complete\\\", \\\"In work\\\", \\\"Planned\\\"\"}]}],\n \"errors\": 0, "
                           "\"warnings\": 1}\n");
}

TEST(CheckCli, JsonTextIsUtf8AndEscaped)
{
    TemporaryFolder folder;
    // Windows-1252: e acute, a control character, the euro sign.
    const auto file = folder.write("text.met", completeRecordWith("Progress: Complete", "Progress: Caf\xE9\x01\x80"));
    const auto run = runCli("check --format json " + file, folder);
    EXPECT_NE(run.out.find("\\\"Caf\xC3\xA9\\u0001\xE2\x82\xAC\\\""), std::string::npos) << run.out;
}

TEST(CheckCli, ManyFilesComeOutInArgumentOrder)
{
    TemporaryFolder folder;
    std::string arguments = "check";
    std::string expected;
    constexpr int fileCount = 48;
    for (int i = 0; i < fileCount; ++i) {
        // Files of different sizes finish in a different order than they start.
        const auto name = "record" + std::to_string(i) + ".met";
        // Every third index (0, 3, … 45) is wrong, which makes 16 of the 48 files, as the summary
        // line confirms.
        const bool wrong = i % 3 == 0;
        auto text = wrong ? wrongDate : testing::readCheckFixture("complete.met");
        // Pads each file with 0 to 160 lines of an unknown tag (i % 5 times 40), so the files
        // differ in size.
        for (int copy = 0; copy < (i % 5) * 40; ++copy)
            text += "Unknown_Line: " + std::to_string(copy) + "\r\n";
        arguments += " " + folder.write(name, text);
        if (wrong)
            expected += folder.path(name) + ": Identification/Citation/Publication Date (8.2): error:";
    }
    const auto run = runCli(arguments, folder);
    EXPECT_EQ(run.exitCode, 3);
    std::string order;
    // Keeps each line up to and including " error:", the seven characters after the cut, so only
    // error lines and their file names make up the order.
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
        const auto line = run.out.substr(at, end - at);
        const auto cut = line.find(" error:");
        if (cut != std::string::npos)
            order += line.substr(0, cut + 7);
    }
    EXPECT_EQ(order, expected);
    EXPECT_NE(run.out.find("48 files checked: 16 errors, 0 warnings"), std::string::npos) << run.out;
}

} // namespace
} // namespace tarnwick
