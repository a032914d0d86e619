/*
 * Round-trip tests for the spatial reference section against paired fixture files. Each project
 * file (.vnp) must write back unchanged, and it must build into its paired metadata file (.met).
 * That built file must in turn reopen as the same project text. fixtureText gives each fixture CR
 * LF line ends so that comparisons match what the writers emit. Two further tests cover a metadata
 * file that puts both oblique line points under one heading, and a whole-project save that must be
 * repeatable.
 */
#include "SpatialReferenceFixtures.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// A project file holding only the spatial reference section, and what the
// build writes of it.
struct FixturePair {
    const char *project;
    const char *built;

    // gtest prints a failing parameter through this operator, so a failure names its project file.
    friend std::ostream &operator<<(std::ostream &out, const FixturePair &pair) { return out << pair.project; }
};

class SpatialReferenceFixture : public ::testing::TestWithParam<FixturePair> {};

TEST_P(SpatialReferenceFixture, ProjectFileReadsAndWritesBackUnchanged)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath(GetParam().project)));
    const auto written = projectTextOf(spatialReferenceOf(project));
    EXPECT_EQ(written, fixtureText(GetParam().project));

    // Reopening from the written text rather than the file checks that the output itself reads
    // back to the same text.
    Project reopened;
    ASSERT_TRUE(openText(reopened, written));
    EXPECT_EQ(projectTextOf(spatialReferenceOf(reopened)), written);
}

TEST_P(SpatialReferenceFixture, BuildWritesTheCompleteBranchesAtTheMargin)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath(GetParam().project)));
    // The section must report a complete fill state before its built text is compared with the
    // paired .met fixture.
    EXPECT_EQ(spatialReferenceOf(project).FillState, fsComplete);
    EXPECT_EQ(metadataTextOf(spatialReferenceOf(project)), fixtureText(GetParam().built));
}

TEST_P(SpatialReferenceFixture, BuiltFileOpensAsTheSameProject)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath(GetParam().built)));
    EXPECT_EQ(projectTextOf(spatialReferenceOf(project)), fixtureText(GetParam().project));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SpatialReferenceFixture,
                         ::testing::Values(FixturePair{"geographic.vnp", "geographic.met"},
                                           FixturePair{"planar.vnp", "planar.met"},
                                           FixturePair{"oblique-mercator.vnp", "oblique-mercator.met"}),
                         [](const auto &info) {
                             // The test name is the project file name up to its first '.' or '-'.
                             // For example, "oblique-mercator.vnp" gives "oblique" and
                             // "planar.vnp" gives "planar".
                             std::string name = info.param.project;
                             return name.substr(0, name.find_first_of(".-"));
                         });

// Both points under one heading read as a point each, and the project
// keeps them under the one heading they were read under.
TEST(SpatialReferenceFixture, SingleHeaderForAllObliqueLinePointsReadsAsOnePointEach)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath("oblique-mercator-single-header.met")));
    // Both points in the file sit under one Oblique_Line_Point heading, yet they must become two
    // children of the points section.
    auto *points = spatialReferenceOf(project).FindByName("CtrlGridObliqueLinePoints");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(static_cast<TMetaSection *>(points)->Children.Count(), 2);

    auto oneHeading = fixtureText("oblique-mercator.vnp");
    const std::string heading = "\t\t\t\t\t\tOblique_Line_Point:\r\n";
    // The search starts one past the first heading, so it finds the second one. Erasing that
    // heading gives the expected text, with both points under the first heading.
    const auto second = oneHeading.find(heading, oneHeading.find(heading) + 1);
    ASSERT_NE(second, std::string::npos);
    oneHeading.erase(second, heading.size());
    EXPECT_EQ(projectTextOf(spatialReferenceOf(project)), oneHeading);
}

TEST(SpatialReferenceFixture, WholeProjectFileKeepsTheSectionOneTabIn)
{
    TemporaryFolder folder;
    Project project;
    ASSERT_TRUE(project.Open(fixturePath("planar.vnp")));
    ASSERT_TRUE(project.SaveAs(folder.path("saved.vnp")));
    const auto saved = folder.read("saved.vnp");
    // When the section is saved inside a whole project, its heading is one tab in and its first
    // child is two tabs in.
    EXPECT_NE(saved.find("\r\n\tSpatial_Reference_Information:\r\n\t\tHorizontal_Coordinate_System_Definition:\r\n"),
              std::string::npos);

    Project reopened;
    ASSERT_TRUE(reopened.Open(folder.path("saved.vnp")));
    ASSERT_TRUE(reopened.SaveAs(folder.path("again.vnp")));
    // The reopened file, saved again, must match the first save byte for byte.
    EXPECT_EQ(folder.read("again.vnp"), saved);
}

} // namespace
} // namespace tarnwick
