/*
 * Runs status, build, section and save on a project made of the Distribution and Metadata
 * Reference fixture texts. The other sections stay empty, so status reports them as empty, the
 * build writes only an Identification heading before the two built sections, and each section file
 * holds exactly its fixture's built text.
 */
#include "CliRun.h"
#include "core/sections/distribution/DistributionFixture.h"
#include "core/sections/metaref/MetadataReferenceFixture.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Gives each test a fresh folder holding the combined project.
struct FixtureRun : ::testing::Test {
    TemporaryFolder folder;
    // This initializer uses folder, so folder must stay declared before input.
    std::string input = folder.write("roads.vnp", std::string(distributionProjectText) + metadataReferenceProjectText);
};

TEST_F(FixtureRun, StatusReportsBothSectionsComplete)
{
    const auto run = runCli("status " + input, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With these two sections alone, building the metadata file is reported as disabled.
    EXPECT_EQ(run.out,
              "Identification: empty\n"
              "Data Quality: empty\n"
              "Spatial Data Organization: empty\n"
              "Spatial Reference: empty\n"
              "Entity and Attribute Information: empty\n"
              "Distribution Information: complete\n"
              "Metadata Reference: complete\n"
              "Build metadata file: disabled\n");
}

TEST_F(FixtureRun, BuildAndSectionFilesHoldTheBuiltSections)
{
    auto run = runCli("build " + input + " -o " + folder.path("roads.met"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Identification appears only as a bare heading, since it holds nothing.
    EXPECT_EQ(folder.read("roads.met"),
              std::string("Identification_Information:\r\n") + distributionBuildText + metadataReferenceBuildText);

    // With no -o, section names its file from the input stem and the section's suffix: roads.DI,
    // then roads.MR.
    run = runCli("section " + input + " 'Distribution Information'", folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("roads.DI"), distributionBuildText);
    run = runCli("section " + input + " 'Metadata Reference'", folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("roads.MR"), metadataReferenceBuildText);
}

TEST_F(FixtureRun, SaveKeepsBothSectionsAsTheyWere)
{
    const auto run = runCli("save " + input + " -o " + folder.path("copy.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto saved = folder.read("copy.vnp");
    EXPECT_NE(saved.find(distributionProjectText), std::string::npos) << saved;
    EXPECT_NE(saved.find(metadataReferenceProjectText), std::string::npos) << saved;
}

} // namespace
} // namespace tarnwick
