/*
 * Runs status, build, section and save on the entity-and-attribute fixture project written into a
 * temporary folder, and compares each output with the fixture's project or metadata text.
 */
#include "CliRun.h"
#include "core/sections/entity/EntityAndAttributeFixture.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

TEST(EntityAndAttributeCli, StatusBuildAndSectionOnTheFixture)
{
    TemporaryFolder folder;
    const auto input = folder.write("roads.vnp", entityProjectText());

    auto run = runCli("status " + input, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Entity and Attribute Information: complete\n"), std::string::npos) << run.out;

    run = runCli("build " + input + " -o " + folder.path("roads.met"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(folder.read("roads.met").find(entityMetadataText()), std::string::npos) << folder.read("roads.met");

    // Without -o, section writes beside the input, named after its stem with the section's
    // two-letter suffix, here roads.EA.
    run = runCli("section " + input + " 'Entity and Attribute Information'", folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("roads.EA"), entityMetadataText());

    run = runCli("save " + input + " -o " + folder.path("again.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Save must keep the fixture's project text whole, though the saved file may hold more.
    EXPECT_NE(folder.read("again.vnp").find(entityProjectText()), std::string::npos);
}

} // namespace
} // namespace tarnwick
