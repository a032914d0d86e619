/*
 * Tests how the spatial data organization section is read, which of its alternatives become
 * active, how its fill state is computed, and what its saved and built text look like.
 * ReadOrganization reads a text into a project. It then reaches the organization section, its
 * direct reference child and that child's point-and-vector part, so each test can inspect or edit
 * them and compare saved() with built(). The saved text always carries the heading at the margin.
 * The built text appears only once the section is complete, so an edit must call UpdateFillStates
 * before built() reflects it. A parameterized case also runs two fixture files through the shared
 * round-trip check.
 */
#include "ElementBuilders.h"
#include "sections/SectionFixture.h"
#include "sections/organization/DirectSpatialReference.h"
#include "sections/organization/PointVectorTerms.h"
#include "sections/organization/SpatialDataOrganizationSection.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Puts the section heading first and ends every line with CRLF. Each line keeps its own leading
// tabs, so expected texts must spell out the indentation the writer produces. For example
// {"Row_Count: 10"} gives "Spatial_Data_Organization_Information:\r\nRow_Count: 10\r\n", and an
// empty list gives the heading line alone.
std::string organizationText(std::initializer_list<std::string> lines)
{
    std::string text = "Spatial_Data_Organization_Information:\r\n";
    for (const auto &line : lines)
        text += line + "\r\n";
    return text;
}

// A project that has read one spatial data organization section.
struct ReadOrganization : ReadProject {
    explicit ReadOrganization(const std::string &text)
        : ReadProject(text)
    {
    }

    TSpacialDataOrganizationDlgSection &organization()
    {
        // The cast relies on the project holding the organization section at OrganizationIndex.
        return static_cast<TSpacialDataOrganizationDlgSection &>(section(OrganizationIndex));
    }
    TDirectSpacialReferenceMethodSection &direct()
    {
        // The cast relies on the direct reference section being child 1 of the organization
        // section.
        return static_cast<TDirectSpacialReferenceMethodSection &>(*organization().Children.Items(1));
    }
    TPointandVectorObjectInformationSection &pointAndVector() { return direct().pointAndVector(); }
    // The saved text keeps empty headings. The empty and partial cases below show that it is
    // written even when the built text is empty.
    std::string saved() { return projectText(OrganizationIndex); }
    // The built text holds only what the build writes, and that is nothing until the section is
    // complete.
    std::string built() { return builtText(OrganizationIndex); }
};

class OrganizationFixture : public ::testing::TestWithParam<SectionFixtureCase> {
};

TEST_P(OrganizationFixture, RoundTripsAndBuildsTheExpectedText)
{
    // Each case hands its source path, its expected built path and the section index to
    // expectSectionRoundTrip.
    expectSectionRoundTrip(GetParam());
}

// The raster case names the same file twice, so its built text must equal its source. The vector
// SDTS case has its own expected built file.
INSTANTIATE_TEST_SUITE_P(SpatialDataOrganization, OrganizationFixture,
                         ::testing::Values(SectionFixtureCase{"organization/fixtures/vector-sdts.SDO",
                                                              "organization/fixtures/vector-sdts.built.SDO",
                                                              OrganizationIndex},
                                           SectionFixtureCase{"organization/fixtures/raster.SDO",
                                                              "organization/fixtures/raster.SDO", OrganizationIndex}));

// The cases fix the selection rules. A later terms heading replaces an earlier one, so SDTS after
// VPF leaves only SDTS. A raster heading wins over a method of Vector, and a method that comes
// after the raster heading does not switch it back. An unknown method such as TIN activates
// neither kind. SDTS terms are active whenever VPF terms are not, even with no heading at all.
// Headings are matched without regard to letter case.
TEST(SpatialDataOrganization, ReadingChoosesTheAlternativesFromTheTagsAndTheMethod)
{
    struct Case {
        const char *name;
        std::string text;
        bool pointAndVector, raster, sdts, vpf;
    };
    const std::vector<Case> cases{
        {"no alternative", organizationText({"Indirect_Spatial_Reference: Parcel register"}), false, false, true, false},
        {"VPF heading",
         organizationText({"Direct_Spatial_Reference_Method: Vector", "Point_and_Vector_Object_Information:",
                           "VPF_Terms_Description:", "VPF_Topology_Level: 2"}),
         true, false, false, true},
        {"SDTS heading after VPF",
         organizationText({"Point_and_Vector_Object_Information:", "VPF_Terms_Description:",
                           "sdts_terms_description:"}),
         true, false, true, false},
        {"raster heading in other letter case", organizationText({"raster_object_information:"}), false, true, true,
         false},
        {"method Raster alone", organizationText({"Direct_Spatial_Reference_Method: Raster"}), false, true, true, false},
        {"method Point alone", organizationText({"Direct_Spatial_Reference_Method: Point"}), true, false, true, false},
        {"method vector alone", organizationText({"Direct_Spatial_Reference_Method: vector"}), true, false, true, false},
        {"raster heading against method Vector",
         organizationText({"Direct_Spatial_Reference_Method: Vector", "Raster_Object_Information:"}), false, true,
         true, false},
        {"method Point after raster heading",
         organizationText({"Raster_Object_Information:", "Raster_Object_Type: Pixel",
                           "Direct_Spatial_Reference_Method: Point"}),
         false, true, true, false},
        {"unknown method", organizationText({"Direct_Spatial_Reference_Method: TIN"}), false, false, true, false},
    };
    // Each case reads a fresh project, and streaming the case name labels any failure.
    for (const auto &c : cases) {
        ReadOrganization read(c.text);
        EXPECT_EQ(read.pointAndVector().Active, c.pointAndVector) << c.name;
        EXPECT_EQ(read.direct().raster().Active, c.raster) << c.name;
        EXPECT_EQ(read.pointAndVector().sdtsTerms().Active, c.sdts) << c.name;
        EXPECT_EQ(read.pointAndVector().vpfTerms().Active, c.vpf) << c.name;
    }
}

// The reader and the sheet take a method alike.
TEST(SpatialDataOrganization, AMethodNamesItsKindInAnyCaseAndWithBlanksAround)
{
    // Matching trims blanks and tabs and ignores letter case, and it takes the whole value. So
    // "Point cloud" is Other rather than PointVector, and an empty or blank method is None rather
    // than Other.
    const std::vector<std::pair<std::string, ObjectInformationKind>> cases{
        {"Point", ObjectInformationKind::PointVector}, {"vector", ObjectInformationKind::PointVector},
        {" VECTOR ", ObjectInformationKind::PointVector}, {"Raster", ObjectInformationKind::Raster},
        {"\traster", ObjectInformationKind::Raster},      {"", ObjectInformationKind::None},
        {"  ", ObjectInformationKind::None},              {"Grid", ObjectInformationKind::Other},
        {"Point cloud", ObjectInformationKind::Other},
    };
    for (const auto &[method, kind] : cases)
        EXPECT_EQ(objectInformationKind(method), kind) << "'" << method << "'";
}

// Either an indirect reference or a complete direct one makes the section complete. A method of
// Point alone completes both levels, because the object lists are optional. An unknown method
// counts as nothing at all. A partial raster spoils the section even beside a complete indirect
// reference. VPF needs its topology and at least one object. One complete SDTS pair keeps the
// section complete beside a partial one.
TEST(SpatialDataOrganization, EitherReferenceCompletesTheSectionAndAPartialOneSpoilsIt)
{
    struct Case {
        const char *name;
        std::string text;
        TFillState section, direct;
    };
    const std::vector<Case> cases{
        {"nothing", organizationText({}), fsEmpty, fsEmpty},
        {"indirect reference only", organizationText({"Indirect_Spatial_Reference: Parcel register"}), fsComplete,
         fsEmpty},
        {"Point without object lists", organizationText({"Direct_Spatial_Reference_Method: Point"}), fsComplete,
         fsComplete},
        {"method without a kind", organizationText({"Direct_Spatial_Reference_Method: TIN"}), fsEmpty, fsEmpty},
        {"raster counts without type",
         organizationText({"Raster_Object_Information:", "Row_Count: 10", "Column_Count: 20"}), fsPartial, fsPartial},
        {"indirect reference beside a partial raster",
         organizationText({"Indirect_Spatial_Reference: Parcel register", "Raster_Object_Information:",
                           "Row_Count: 10"}),
         fsPartial, fsPartial},
        {"raster type", organizationText({"Raster_Object_Information:", "Raster_Object_Type: Voxel"}), fsComplete,
         fsComplete},
        {"VPF topology without objects",
         organizationText({"Point_and_Vector_Object_Information:", "VPF_Terms_Description:", "VPF_Topology_Level: 1"}),
         fsPartial, fsPartial},
        {"VPF topology and one object",
         organizationText({"Point_and_Vector_Object_Information:", "VPF_Terms_Description:", "VPF_Topology_Level: 1",
                           "VPF_Point_and_Vector_Object_Information:", "VPF_Point_and_Vector_Object_Type: Edge"}),
         fsComplete, fsComplete},
        {"SDTS count without type",
         organizationText({"Point_and_Vector_Object_Information:", "SDTS_Terms_Description:",
                           "Point_and_Vector_Object_Count: 12"}),
         fsPartial, fsPartial},
        {"SDTS complete and partial pair",
         organizationText({"Point_and_Vector_Object_Information:", "SDTS_Terms_Description:",
                           "SDTS_Point_and_Vector_Object_Type: Node, planar graph", "SDTS_Terms_Description:",
                           "Point_and_Vector_Object_Count: 12"}),
         fsComplete, fsComplete},
    };
    for (const auto &c : cases) {
        ReadOrganization read(c.text);
        EXPECT_EQ(read.organization().FillState, c.section) << c.name;
        EXPECT_EQ(read.direct().FillState, c.direct) << c.name;
        // UpdateFillState recomputes the state and returns true exactly when the recomputed state
        // is complete, so it must agree with the state stored while reading.
        EXPECT_EQ(read.organization().UpdateFillState(), c.section == fsComplete) << c.name;
    }
}

// Reading accepts a flat run of type and count lines under a single terms heading (SDTS) or under
// the topology level (VPF), and takes each type line as the start of a new pair. Saving always
// writes one heading per pair, with tab indentation. The standard form therefore saves unchanged,
// and the flat form saves as the standard form. A pair without a count, like Face, stays without
// one.
TEST(SpatialDataOrganization, ObjectListsReadOneHeadingForAllPairsAndWriteOnePerPair)
{
    const auto standardSdts = organizationText({
        "\tPoint_and_Vector_Object_Information:",
        "\t\tSDTS_Terms_Description:",
        "\t\t\tSDTS_Point_and_Vector_Object_Type: Complete chain",
        "\t\t\tPoint_and_Vector_Object_Count: 10",
        "\t\tSDTS_Terms_Description:",
        "\t\t\tSDTS_Point_and_Vector_Object_Type: Label point",
        "\t\t\tPoint_and_Vector_Object_Count: 3",
    });
    const auto standardVpf = organizationText({
        "\tPoint_and_Vector_Object_Information:",
        "\t\tVPF_Terms_Description:",
        "\t\t\tVPF_Topology_Level: 3",
        "\t\t\tVPF_Point_and_Vector_Object_Information:",
        "\t\t\t\tVPF_Point_and_Vector_Object_Type: Edge",
        "\t\t\t\tPoint_and_Vector_Object_Count: 10",
        "\t\t\tVPF_Point_and_Vector_Object_Information:",
        "\t\t\t\tVPF_Point_and_Vector_Object_Type: Face",
    });
    const std::vector<std::pair<std::string, std::string>> readAndSaved{
        {standardSdts, standardSdts},
        {organizationText({"Point_and_Vector_Object_Information:", "SDTS_Terms_Description:",
                           "SDTS_Point_and_Vector_Object_Type: Complete chain", "Point_and_Vector_Object_Count: 10",
                           "SDTS_Point_and_Vector_Object_Type: Label point", "Point_and_Vector_Object_Count: 3"}),
         standardSdts},
        {standardVpf, standardVpf},
        {organizationText({"Point_and_Vector_Object_Information:", "VPF_Terms_Description:", "VPF_Topology_Level: 3",
                           "VPF_Point_and_Vector_Object_Type: Edge", "Point_and_Vector_Object_Count: 10",
                           "VPF_Point_and_Vector_Object_Type: Face"}),
         standardVpf},
    };
    // The read text is printed on failure so the failing case can be identified.
    for (const auto &[read, saved] : readAndSaved)
        EXPECT_EQ(ReadOrganization(read).saved(), saved) << read;
}

TEST(SpatialDataOrganization, ObjectListsTakeNoStrayCountAndNoTypeInOtherCase)
{
    // The count comes before any type, so no pair takes it. The type tag is in lower case, and
    // unlike headings a type tag is not matched without case. Neither line is kept, and the part
    // stays empty.
    ReadOrganization read(organizationText({"Point_and_Vector_Object_Information:",
                                            "Point_and_Vector_Object_Count: 5",
                                            "sdts_point_and_vector_object_type: Point"}));
    EXPECT_EQ(read.pointAndVector().sdtsTerms().Children.Count(), 0);
    EXPECT_EQ(read.pointAndVector().FillState, fsEmpty);
}

TEST(SpatialDataOrganization, BuildingTheMethodAloneReopensWithTheMethodChosen)
{
    // Reading an empty text yields an empty section to edit.
    ReadOrganization edited("");
    // As the sheet leaves a point data set whose object lists stay empty.
    edited.direct().method().Value = "Point";
    edited.pointAndVector().Active = true;
    // Fill states are recomputed before building, because the build writes only complete sections.
    edited.project.UpdateFillStates();
    const auto built = edited.built();
    EXPECT_EQ(built, organizationText({"\tDirect_Spatial_Reference_Method: Point"}));

    // Reopening the built text must choose point-and-vector from the method line alone. Saving
    // then adds the empty Point_and_Vector_Object_Information heading, which the build leaves out.
    ReadOrganization reopened(built);
    EXPECT_TRUE(reopened.pointAndVector().Active);
    EXPECT_FALSE(reopened.direct().raster().Active);
    EXPECT_EQ(reopened.built(), built);
    EXPECT_EQ(reopened.saved(),
              organizationText({"\tDirect_Spatial_Reference_Method: Point", "\tPoint_and_Vector_Object_Information:"}));
}

TEST(SpatialDataOrganization, InactiveAlternativesAreNeitherSavedNorBuilt)
{
    ReadOrganization read(organizationText({"Direct_Spatial_Reference_Method: Raster", "Raster_Object_Information:",
                                            "Raster_Object_Type: Pixel"}));
    // Switched to vector data on the sheet: the raster content stays in memory only.
    read.direct().method().Value = "Vector";
    read.pointAndVector().Active = true;
    // The raster part is only deactivated. Its children are kept, as the last check shows.
    read.direct().raster().Active = false;
    read.project.UpdateFillStates();
    const auto vector = organizationText(
        {"\tDirect_Spatial_Reference_Method: Vector", "\tPoint_and_Vector_Object_Information:"});
    EXPECT_EQ(read.saved(), vector);
    EXPECT_EQ(read.built(), organizationText({"\tDirect_Spatial_Reference_Method: Vector"}));
    // Child 0 of the raster section holds the raster object type read earlier, still "Pixel"
    // although neither text writes it.
    EXPECT_EQ(static_cast<TMetaItem &>(*read.direct().raster().Children.Items(0)).Value, "Pixel");
}

TEST(SpatialDataOrganization, SavedAtTheMarginAlwaysAndBuiltOnlyWhenComplete)
{
    ReadOrganization empty("");
    // An empty section still saves its heading, with no indentation, but builds to nothing.
    EXPECT_EQ(empty.saved(), "Spatial_Data_Organization_Information:\r\n");
    EXPECT_EQ(empty.built(), "");

    ReadOrganization partial(organizationText({"Raster_Object_Information:", "Row_Count: 10"}));
    EXPECT_EQ(partial.built(), "");
    // A partial section also gets no child nodes under its top-level tree node.
    EXPECT_FALSE(partial.project.Tree().topLevel(OrganizationIndex)->hasChildren());
}

// FindByName maps each sheet control name to the element that stores its value. The two grid
// controls map to whole sections rather than to items: SDTS to the terms section itself, and VPF
// to child 1 of the VPF terms.
TEST(SpatialDataOrganization, SheetControlsFindTheirElements)
{
    ReadOrganization read("");
    const std::vector<std::pair<std::string, std::string>> controlsAndTags{
        {"MemIndirectRef", "Indirect_Spatial_Reference"},
        {"CmbDirectSpacialReferenceMethod", "Direct_Spatial_Reference_Method"},
        {"CmbRasterObjectType", "Raster_Object_Type"},
        {"EdtRowCount", "Row_Count"},
        {"EdtColumnCount", "Column_Count"},
        {"EdtVerticalCount", "Vertical_Count"},
        {"CmbTopology", "VPF_Topology_Level"},
    };
    for (const auto &[control, tag] : controlsAndTags) {
        const auto *element = read.organization().FindByName(control);
        ASSERT_NE(element, nullptr) << control;
        EXPECT_EQ(element->TagName, tag) << control;
    }
    EXPECT_EQ(read.organization().FindByName("CtrlGridSDTS"), &read.pointAndVector().sdtsTerms());
    EXPECT_EQ(read.organization().FindByName("CtrlGridVPF"), read.pointAndVector().vpfTerms().Children.Items(1));
    EXPECT_EQ(read.organization().FormClass, "TFrmSDO");
    EXPECT_EQ(read.organization().StandardNumber, "Spatial Data Organization Information --");
}

} // namespace
} // namespace tarnwick
