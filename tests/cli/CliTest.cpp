/*
 * Drives the built command-line tool end to end through runCli. save, build and section write
 * their outputs and leave the input intact, and status reports how far each section is filled.
 * Help, version and usage errors must print to the right stream and exit with the right code.
 * Failures to read or write exit with 1 and leave no output, and builds of the spatial reference
 * fixtures must contain the fixtures' expected Metadata text.
 */
#include "CliRun.h"
#include "core/sections/identification/IdentificationFixtures.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::runCli;
using testing::TemporaryFolder;

// Only two headings and no values, which is enough to save, build and split into sections.
constexpr const char *project = "Identification_Information:\r\n"
                                "Metadata_Reference_Information:\r\n";

bool startsWith(const std::string &text, const std::string &start)
{
    // True when text begins with start. compare reads at most start.size() characters from
    // position 0, so a shorter text simply fails.
    return text.compare(0, start.size(), start) == 0;
}

TEST(Cli, CommandsWriteTheirOutputAndLeaveTheInputAlone)
{
    TemporaryFolder folder;
    const auto input = folder.write("roads.vnp", project);

    auto run = runCli("save " + input + " -o " + folder.path("copy.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto saved = folder.read("copy.vnp");
    EXPECT_TRUE(startsWith(saved, "Identification_Information:\r\n")) << saved;
    // Saving a saved file must reproduce it byte for byte.
    run = runCli("save " + folder.path("copy.vnp") + " -o " + folder.path("again.vnp"), folder);
    EXPECT_EQ(folder.read("again.vnp"), saved);

    run = runCli("build " + input + " -o " + folder.path("roads.met"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(startsWith(folder.read("roads.met"), "Identification_Information:\r\n"));

    // The section name holds a space, so it is quoted for the shell that runs the command. Without
    // -o, the output lands beside the input as roads.MR.
    run = runCli("section " + input + " 'Metadata Reference'", folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(startsWith(folder.read("roads.MR"), "Metadata_Reference_Information:\r\n"));

    run = runCli("section " + input + " Identification -o " + folder.path("out.id"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(startsWith(folder.read("out.id"), "Identification_Information:\r\n"));
    // After all four commands, the input is unchanged.
    EXPECT_EQ(folder.read("roads.vnp"), project);
}

TEST(Cli, StatusListsEverySectionAndTheBuildState)
{
    TemporaryFolder folder;
    const auto run = runCli("status " + folder.write("headings.vnp", "Identification_Information:\r\n"), folder);
    EXPECT_EQ(run.exitCode, 0);
    // A file with one heading and no values leaves all seven sections empty and the build
    // disabled.
    EXPECT_EQ(run.out, "Identification: empty\n"
                       "Data Quality: empty\n"
                       "Spatial Data Organization: empty\n"
                       "Spatial Reference: empty\n"
                       "Entity and Attribute Information: empty\n"
                       "Distribution Information: empty\n"
                       "Metadata Reference: empty\n"
                       "Build metadata file: disabled\n");
}

TEST(Cli, StatusTellsHowFarTheIdentificationFixturesAreFilled)
{
    TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> fixtures{{"complete.vnp", "complete"},
                                                                    {"half.vnp", "partial"}};
    for (const auto &[fixture, state] : fixtures) {
        // The fixtures are read from the identification fixtures' folder where they lie. Only the
        // first line of the output is checked.
        const auto run = runCli("status " + testing::identificationFixturePath(fixture), folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(startsWith(run.out, "Identification: " + state + "\n")) << run.out;
    }
}

TEST(Cli, BadUsageExitsWithTwo)
{
    TemporaryFolder folder;
    const auto input = folder.write("roads.vnp", project);
    // Each command line is wrong in its own way: nothing at all, an unknown command, build without
    // -o, -o without a value, a section name the tool does not accept, status without a file, and
    // --version or --help with an extra argument.
    const std::vector<std::string> badCommandLines{"",       "frobnicate x", "build " + input, "save " + input + " -o",
                                                   "section " + input + " Keywords", "status",
                                                   "--version " + input, "--help build"};
    for (const auto &arguments : badCommandLines) {
        const auto run = runCli(arguments, folder);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << arguments;
    }
}

TEST(Cli, HelpAndVersionGoToStandardOutput)
{
    TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--help", "usage: tarnwick-cli build FILE -o OUT.met\n"},
        {"-h", "usage: tarnwick-cli build FILE -o OUT.met\n"},
        {"--version", "tarnwick-cli " TARNWICK_VERSION "\n"},
    };
    // TARNWICK_VERSION is a string literal, joined to the text around it at compile time.
    for (const auto &[arguments, start] : cases) {
        const auto run = runCli(arguments, folder);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_TRUE(startsWith(run.out, start)) << arguments << ": " << run.out;
        EXPECT_EQ(run.err, "") << arguments;
    }
}

TEST(Cli, UnreadableInputExitsWithOneAndNamesTheFile)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path("folder.vnp"));
    // A missing path and a directory both count as unreadable input.
    for (const auto &input : {folder.path("missing.vnp"), folder.path("folder.vnp")}) {
        const auto run = runCli("build " + input + " -o " + folder.path("out.met"), folder);
        EXPECT_EQ(run.exitCode, 1) << input;
        EXPECT_NE(run.err.find("Error reading file"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(input), std::string::npos) << run.err;
        EXPECT_FALSE(folder.exists("out.met"));
    }
}

TEST(Cli, FilesWithoutMetadataAreAFailureAndWriteNothing)
{
    TemporaryFolder folder;
    const auto binary = folder.write("image.vnp", std::string("GIF89a\0\x01\x02\n\xff", 11));
    const auto empty = folder.write("empty.vnp", "");
    for (const auto &input : {binary, empty}) {
        const auto run = runCli("build " + input + " -o " + folder.path("out.met"), folder);
        EXPECT_EQ(run.exitCode, 1) << input;
        EXPECT_TRUE(startsWith(run.err, "tarnwick-cli: Error reading file (" + input + " holds no metadata: "))
            << run.err;
        EXPECT_FALSE(folder.exists("out.met"));
    }
}

TEST(Cli, UnwritableOutputExitsWithOneAndLeavesNothingBehind)
{
    TemporaryFolder folder;
    const auto input = folder.write("roads.vnp", project);
    const auto output = folder.path("no-such-folder/out.met");
    auto run = runCli("build " + input + " -o " + output, folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Error writing Metadata file"), std::string::npos);
    EXPECT_NE(run.err.find(output), std::string::npos);

    // The output is the temporary folder itself, a directory that cannot be written as a file. One
    // entry left afterwards means no partial file remains beside roads.vnp.
    run = runCli("save " + input + " -o " + folder.folder(), folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Error writing project file"), std::string::npos);
    EXPECT_EQ(folder.entryCount(), 1u);
    EXPECT_EQ(folder.read("roads.vnp"), project);
}

std::string spatialReferenceFixture(const std::string &name)
{
    // The path is resolved from this source file's location, so the fixtures come from the source
    // tree whatever the working directory.
    return (std::filesystem::path(__FILE__).parent_path() / "../core/sections/reference/fixtures" / name).string();
}

// A fixture's text with the CR LF line ends that the program writes.
std::string fixtureText(const std::string &name)
{
    std::ifstream file(spatialReferenceFixture(name), std::ios::binary);
    std::string text;
    for (char c; file.get(c);) {
        // Adds a CR before every LF. The file is read in binary mode, so no other byte changes.
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

TEST(Cli, BuildAndStatusOnSpatialReferenceFixtures)
{
    TemporaryFolder folder;
    for (const std::string name : {"geographic", "planar", "oblique-mercator"}) {
        const auto input = spatialReferenceFixture(name + ".vnp");
        auto run = runCli("status " + input, folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\nSpatial Reference: complete\n"), std::string::npos) << run.out;

        run = runCli("build " + input + " -o " + folder.path("out.met"), folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The fixture's expected text must appear within out.met, not equal it.
        EXPECT_NE(folder.read("out.met").find(fixtureText(name + ".met")), std::string::npos) << name;
    }
}

} // namespace
} // namespace tarnwick
