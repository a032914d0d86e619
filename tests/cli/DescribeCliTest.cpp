/*
 * Tests the describe command, which reads a data set and writes a project of what it states, such
 * as bounds, coordinate units, reference method, entity label and attribute range. With --into it
 * starts from an existing project, keeps what that project held elsewhere and replaces the
 * organization as a whole. Unreadable input and file errors exit with 1, usage errors with 2, and
 * a copy of the tool with no companion beside it fails as a file error. No failing case leaves an
 * output file behind.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tarnwick {
namespace {

using testing::runCli;
using testing::TemporaryFolder;

// Substring test used for both project lines and error messages.
bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Two wells as GeoJSON, which is text: the tests of the library write their
// data sets with GDAL, the tool's tests need not load it.
std::string writeWells(const TemporaryFolder &folder)
{
    // Worked values: the western bound is the smaller longitude, -105.5 of -105.5 and -104.75, and
    // the DEPTH range maximum is 12.5 of 12.5 and 3.0.
    return folder.write("wells.geojson",
                        R"({"type": "FeatureCollection", "features": [
                            {"type": "Feature", "properties": {"DEPTH": 12.5},
                             "geometry": {"type": "Point", "coordinates": [-105.5, 40.25]}},
                            {"type": "Feature", "properties": {"DEPTH": 3.0},
                             "geometry": {"type": "Point", "coordinates": [-104.75, 39.5]}}]})");
}

TEST(CliDescribe, WritesAProjectOfWhatTheDataSetStates)
{
    TemporaryFolder folder;
    const auto run = runCli("describe " + writeWells(folder) + " -o " + folder.path("wells.vnp"), folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto project = folder.read("wells.vnp");
    // Project lines end in CR LF and are indented by one tab per nesting level; the bound is
    // printed with six decimals, as -105.500000.
    for (const auto *line : {"\t\t\tWest_Bounding_Coordinate: -105.500000\r\n", "\t\t\t\tGeographic_Coordinate_Units: Decimal degrees\r\n",
                             "\tDirect_Spatial_Reference_Method: Point\r\n", "\t\t\tEntity_Type_Label: wells\r\n",
                             "\t\t\t\tRange_Domain_Maximum: 12.5\r\n"})
        EXPECT_TRUE(contains(project, line)) << line << project;
}

TEST(CliDescribe, IntoKeepsWhatTheProjectHeldElsewhere)
{
    TemporaryFolder folder;
    // The held project uses bare LF endings, yet the kept lines below come back in CR LF, so the
    // file is read and written anew rather than copied.
    const auto held = folder.write("held.met", "Identification_Information:\n"
                                               "\tCitation:\n\t\tCitation_Information:\n\t\t\tTitle: Wells\n"
                                               "Spatial_Data_Organization_Information:\n"
                                               "\tIndirect_Spatial_Reference: County wells register\n"
                                               "Entity_and_Attribute_Information:\n"
                                               "\tOverview_Description:\n"
                                               "\t\tEntity_and_Attribute_Overview: One well per row\n");
    const auto run = runCli("describe " + writeWells(folder) + " --into " + held + " -o " + folder.path("out.vnp"),
                            folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto project = folder.read("out.vnp");
    // Title and overview come from the held file, and the entity label comes from the data set.
    EXPECT_TRUE(contains(project, "\t\t\tTitle: Wells\r\n")) << project;
    EXPECT_TRUE(contains(project, "Entity_and_Attribute_Overview: One well per row\r\n")) << project;
    EXPECT_TRUE(contains(project, "\t\t\tEntity_Type_Label: wells\r\n")) << project;
    // The organization is replaced as a whole.
    EXPECT_FALSE(contains(project, "County wells register")) << project;
    // The new organization is the one derived from the points.
    EXPECT_TRUE(contains(project, "Direct_Spatial_Reference_Method: Point\r\n")) << project;
}

TEST(CliDescribe, ErrorsExitAsTheOtherCommandsDo)
{
    TemporaryFolder folder;
    // A text file that is no data set, used both as a bad describe input and as an argument to
    // other commands.
    const auto notes = folder.write("notes.txt", "not a data set\n");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 1 marks a file that cannot be read; exit code 2 marks a command line that is
    // wrong, including --into given to build.
    const std::vector<Case> cases{
        {"describe " + notes + " -o " + folder.path("out.vnp"), 1, "Error reading data set (" + notes},
        {"describe " + writeWells(folder) + " --into " + folder.path("missing.vnp") + " -o " + folder.path("out.vnp"),
         1, "Error reading file"},
        {"describe " + notes, 2, "describe needs DATASET and -o OUT"},
        {"describe " + notes + " --into", 2, "usage:"},
        {"build " + notes + " --into " + notes + " -o " + folder.path("out.met"), 2, "--into belongs to describe"},
    };
    for (const auto &[arguments, exitCode, message] : cases) {
        const auto run = runCli(arguments, folder);
        EXPECT_EQ(run.exitCode, exitCode) << arguments;
        EXPECT_TRUE(contains(run.err, message)) << arguments << ": " << run.err;
    }
    // Neither the failing reads nor the usage errors may create the output.
    EXPECT_FALSE(folder.exists("out.vnp"));
}

TEST(CliDescribe, CompanionThatCannotStartIsAFileError)
{
    TemporaryFolder folder;
    // A copy of the tool without its companion beside it.
    std::filesystem::copy_file(TARNWICK_CLI, folder.path("tarnwick-cli"));
    // The copy is run directly through the shell rather than through runCli, with standard error
    // sent to a file to be read back.
    const auto command = folder.path("tarnwick-cli") + " describe " + writeWells(folder) + " -o " +
                         folder.path("out.vnp") + " 2>" + folder.path("err.txt");
    const int status = std::system(command.c_str());
    // WEXITSTATUS takes the exit code out of the wait status that std::system returns.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(folder.read("err.txt").find("cannot start "), std::string::npos) << folder.read("err.txt");
    EXPECT_FALSE(folder.exists("out.vnp"));
}

} // namespace
} // namespace tarnwick
