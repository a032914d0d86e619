/*
 * Runs build, section and status on each Data Quality and Spatial Data Organization fixture, each
 * in a fresh temporary folder. The built fixture text must appear somewhere in the full metadata
 * file and must equal the single-section file exactly. Status must then report the fixture's tree
 * node as complete.
 */
#include "CliRun.h"
#include "core/sections/SectionFixture.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::readSectionFixture;
using testing::runCli;
using testing::sectionFixturePath;
using testing::TemporaryFolder;

// One fixture case: builtFile holds the expected built text, and nodeText is both the node name
// given to section and the label looked for in the status report.
struct SectionFile {
    std::string projectFile;
    std::string builtFile;
    std::string nodeText;
};

TEST(Cli, BuildsAndReportsTheDataQualityAndOrganizationFixtures)
{
    // The raster entry names one file as both input and expected output, so its project text must
    // come back unchanged as the built section.
    const std::vector<SectionFile> fixtures{
        {"dataquality/fixtures/roads.DQ", "dataquality/fixtures/roads.built.DQ", "Data Quality"},
        {"organization/fixtures/vector-sdts.SDO", "organization/fixtures/vector-sdts.built.SDO",
         "Spatial Data Organization"},
        {"organization/fixtures/raster.SDO", "organization/fixtures/raster.SDO", "Spatial Data Organization"},
    };
    for (const auto &fixture : fixtures) {
        // A new folder for each fixture, so no output of one case can satisfy a later one.
        TemporaryFolder folder;
        const auto input = sectionFixturePath(fixture.projectFile);
        const auto built = readSectionFixture(fixture.builtFile);

        auto run = runCli("build " + input + " -o " + folder.path("out.met"), folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Only a substring match here, because the whole metadata file may hold more than this one
        // section.
        EXPECT_NE(folder.read("out.met").find(built), std::string::npos) << fixture.projectFile;

        // The node name is quoted so that its several words stay one argument.
        run = runCli("section " + input + " '" + fixture.nodeText + "' -o " + folder.path("out.section"), folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(folder.read("out.section"), built);

        run = runCli("status " + input, folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(fixture.nodeText + ": complete\n"), std::string::npos) << run.out;
    }
}

} // namespace
} // namespace tarnwick
