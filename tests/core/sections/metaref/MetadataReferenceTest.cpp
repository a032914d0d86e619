/*
 * Tests the metadata reference section inside a full Project. ReferenceProject reads text into the
 * project's sections, reaches this section at index 6 and its controls by name, and finds tree
 * nodes under the "Metadata Reference" top-level entry by caption. It writes the section alone as
 * project or build text. The checks cover the worked example, both built from control values and
 * read back, the full fixture as a fixed point, what completes the section, and the sheet each
 * node opens.
 */
#include "MetadataReferenceFixture.h"

#include "ElementBuilders.h"
#include "sections/metaref/MRSection.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarnwick {
namespace {

using namespace testing;

struct ReferenceProject {
    Project project;

    ReferenceProject() = default;
    // Fill states are updated right after reading because write(true) does not update them itself,
    // while the build leaves out incomplete parts.
    explicit ReferenceProject(std::string_view text)
    {
        ReadMetadataText(project.Sections(), text);
        project.UpdateFillStates();
    }

    // A static_cast, so index 6 of the project's sections must hold the TMRSection.
    TMRSection &section() { return static_cast<TMRSection &>(*project.Sections().Items(6)); }
    TMetaItem &item(std::string_view controlName)
    {
        // The control name must exist in the section and name an item, since the lookup result is
        // cast without a check.
        return static_cast<TMetaItem &>(*section().FindByName(controlName));
    }
    TMetaMemoItem &memo(std::string_view controlName) { return static_cast<TMetaMemoItem &>(item(controlName)); }
    SectionNode &node(std::string_view text)
    {
        // Only the direct children of the top-level entry are searched, by exact caption; when
        // none matches, it throws with the caption in the message.
        auto &top = *project.Tree().findTopLevel("Metadata Reference");
        for (int i = 0; i < top.count(); ++i) {
            if (top.child(i)->Text == text)
                return *top.child(i);
        }
        throw std::runtime_error("no node " + std::string(text));
    }

    std::string write(bool build)
    {
        StringTextWriter writer;
        // Both writers start at level 0: WriteMetadata gives the build text that leaves out empty
        // and incomplete parts, and WriteProject keeps empty headers.
        if (build)
            section().WriteMetadata(writer, 0);
        else
            section().WriteProject(writer, 0);
        return writer.text();
    }
};

// The metadata reference section of the text format's worked example: a
// date, the standard, both constraints; contact and security left empty.
struct WorkedExampleProject : ReferenceProject {
    // Values go straight into the controls, and fill states are refreshed afterwards so the node
    // checks see them.
    WorkedExampleProject()
    {
        item("EdtDate").Value = "19970115";
        item("EdtStandard").Value = "FGDC Content Standards for Digital Geospatial Metadata";
        item("EdtVersion").Value = "19940608";
        memo("MemAConstraint").Lines = {"None"};
        memo("MemUConstraint").Lines = {"Not for navigation.", "Cite the source."};
        project.UpdateFillStates();
    }
};

// The time convention was never set and is absent, while the empty contact and security sections
// still leave their headers.
const std::string workedExampleProjectText = crlf({
    "Metadata_Reference_Information:",
    "\tMetadata_Date: 19970115",
    "\tMetadata_Contact:",
    // The empty contact subtree: headers only, two TABs and more.
    "\t\tContact_Information:",
    "\t\t\tContact_Person_Primary:",
    "\t\t\tContact_Organization_Primary:",
    "\t\t\tContact_Address:",
    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
    "\tMetadata_Standard_Version: 19940608",
    "\tMetadata_Access_Constraints: None",
    "\tMetadata_Use_Constraints:",
    "\t\tNot for navigation.",
    "\t\tCite the source.",
    "\tMetadata_Security_Information:",
});

// The build keeps only the complete parts, so the contact and security disappear entirely.
const std::string workedExampleBuildText = crlf({
    "Metadata_Reference_Information:",
    "\tMetadata_Date: 19970115",
    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
    "\tMetadata_Standard_Version: 19940608",
    "\tMetadata_Access_Constraints: None",
    "\tMetadata_Use_Constraints:",
    "\t\tNot for navigation.",
    "\t\tCite the source.",
});

// The contact is empty and security is not complete, while the four filled parts are complete
// before both writers are compared.
TEST(MetadataReference, WorkedExampleWritesByteForByte)
{
    WorkedExampleProject p;
    EXPECT_EQ(p.node("Contact Information").Data->FillState, fsEmpty);
    EXPECT_NE(p.node("Security").Data->FillState, fsComplete);
    for (auto text : {"Date Information", "Standard", "Access Constraints", "Use Constraints"})
        EXPECT_EQ(p.node(text).Data->FillState, fsComplete) << text;

    EXPECT_EQ(p.write(false), workedExampleProjectText);
    EXPECT_EQ(p.write(true), workedExampleBuildText);
}

TEST(MetadataReference, WorkedExampleReadsBackIntoTheSameTree)
{
    // Reading the project text back restores the control values and gives the same project and
    // build output.
    ReferenceProject p(workedExampleProjectText);
    EXPECT_EQ(p.item("EdtDate").Value, "19970115");
    EXPECT_EQ(p.item("EdtVersion").Value, "19940608");
    EXPECT_EQ(p.memo("MemUConstraint").Lines, (std::vector<std::string>{"Not for navigation.", "Cite the source."}));
    EXPECT_EQ(p.write(false), workedExampleProjectText);
    EXPECT_EQ(p.write(true), workedExampleBuildText);
}

// A complete section is a fixed point of save, and both its build and a build read back from that
// build equal the fixture's build text.
TEST(MetadataReference, FixtureIsAFixedPointAndBuildsAsExpected)
{
    ReferenceProject p(metadataReferenceProjectText);
    EXPECT_EQ(p.section().FillState, fsComplete);
    EXPECT_EQ(p.write(false), metadataReferenceProjectText);
    EXPECT_EQ(p.write(true), metadataReferenceBuildText);
    EXPECT_EQ(ReferenceProject(metadataReferenceBuildText).write(true), metadataReferenceBuildText);
}

// Just what the section needs to be complete.
const std::string dateContactAndStandard = crlf({
    "Metadata_Reference_Information:",
    "\tMetadata_Date: 19970115",
    "\tMetadata_Contact:",
    "\t\tContact_Information:",
    "\t\t\tContact_Person_Primary:",
    "\t\t\t\tContact_Person: J. Smith",
    "\t\t\tContact_Address:",
    "\t\t\t\tAddress_Type: mailing address",
    "\t\t\t\tCity: Reston",
    "\t\t\t\tState_or_Province: VA",
    "\t\t\t\tPostal_Code: 22092",
    "\t\t\tContact_Voice_Telephone: 703 555 0100",
    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
    "\tMetadata_Standard_Version: 19940608",
});

TEST(MetadataReference, DateContactAndStandardMakeTheSectionComplete)
{
    // Only part of the security information: it stays out of the build.
    ReferenceProject p(
        dateContactAndStandard
        + crlf({"\tMetadata_Security_Information:", "\t\tMetadata_Security_Classification: Unclassified"}));
    // Date, contact and standard are enough to complete the section, and the build equals
    // dateContactAndStandard exactly, so the partial security leaves no trace.
    EXPECT_EQ(p.section().FillState, fsComplete);
    EXPECT_EQ(p.node("Security").Data->FillState, fsPartial);
    EXPECT_EQ(p.write(true), dateContactAndStandard);
    // The identification section is still empty.
    EXPECT_FALSE(p.project.buildMetadataEnabled());
}

TEST(MetadataReference, NodesOpenTheSheetsOfTheirElements)
{
    struct Case {
        std::string_view node;
        std::string_view formClass;
        std::string_view standardNumber;
        std::uint8_t obligation;
    };
    // Standard numbers are compared together with their surrounding spaces; the first three sheets
    // are Mandatory and the rest are Optional.
    const std::vector<Case> cases{
        {"Date Information", "TFrmMRDates", " 7.1 ", Mandatory},
        {"Contact Information", "TFrmPtContact", " 7.4 ", Mandatory},
        {"Standard", "TFrmMRstd", " 7.5 ", Mandatory},
        {"Time Convention", "TFrmTimeConvention", " 7.7 ", Optional},
        {"Access Constraints", "TFrmAConstraints", " 7.8 ", Optional},
        {"Use Constraints", "TFrmUConstraints", " 7.9 ", Optional},
        {"Security", "TFrmSecurity", " 7.10 ", Optional},
    };
    ReferenceProject p;
    // The top-level entry has exactly as many children as there are cases, so every node is
    // checked.
    EXPECT_EQ(p.project.Tree().findTopLevel("Metadata Reference")->count(), static_cast<int>(cases.size()));
    for (const auto &c : cases) {
        // Each node's Data must be a TMetaDlgSection, which carries the sheet's form class,
        // standard number and obligation.
        auto *sheet = dynamic_cast<TMetaDlgSection *>(p.node(c.node).Data);
        ASSERT_NE(sheet, nullptr) << c.node;
        EXPECT_EQ(sheet->FormClass, c.formClass) << c.node;
        EXPECT_EQ(sheet->StandardNumber, c.standardNumber) << c.node;
        EXPECT_EQ(sheet->Obligation, c.obligation) << c.node;
    }
    // The contact node shows the contact itself; its parent writes the role's tag.
    EXPECT_EQ(p.node("Contact Information").Data->Parent()->TagName, "Metadata_Contact");
}

} // namespace
} // namespace tarnwick
