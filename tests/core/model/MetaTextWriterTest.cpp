/*
 * These tests check the two ways a metadata element writes itself: project mode (WriteProject) and
 * build mode (WriteMetadata). Each test builds a small tree with the section, item and memo
 * helpers and calls UpdateFillState before writing. The output is then compared with the expected
 * lines joined by crlf. The cases cover the worked example, inactive sections and items,
 * incomplete sections, and untagged sections, whose children are written as if they belonged to
 * the enclosing section.
 */
#include "WorkedExample.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Both modes start at level 0 and write into a string writer. The `build` flag only chooses
// between WriteMetadata (true) and WriteProject (false).
std::string write(TMetaDObject &element, bool build)
{
    StringTextWriter writer;
    if (build)
        element.WriteMetadata(writer, 0);
    else
        element.WriteProject(writer, 0);
    return writer.text();
}

TEST(WorkedExample, ProjectModeWritesEverythingEntered)
{
    WorkedExample example;
    // Empty items such as the review dates and Metadata_Time_Convention produce no line. The
    // tagged but empty Metadata_Contact and Metadata_Security_Information sections still produce
    // their headings. The untagged dialog sections add no line of their own.
    EXPECT_EQ(write(example.reference, false),
              crlf({"Metadata_Reference_Information:",
                    "\tMetadata_Date: 19970115",
                    "\tMetadata_Contact:",
                    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
                    "\tMetadata_Standard_Version: 19940608",
                    "\tMetadata_Access_Constraints: None",
                    "\tMetadata_Use_Constraints:",
                    "\t\tNot for navigation.",
                    "\t\tCite the source.",
                    "\tMetadata_Security_Information:"}));
}

TEST(WorkedExample, BuildModeWritesOnlyCompleteChildren)
{
    WorkedExample example;
    // Metadata_Contact and Metadata_Security_Information are dropped because their mandatory items
    // are empty. Every filled value keeps exactly the line it has in project mode.
    EXPECT_EQ(write(example.reference, true),
              crlf({"Metadata_Reference_Information:",
                    "\tMetadata_Date: 19970115",
                    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
                    "\tMetadata_Standard_Version: 19940608",
                    "\tMetadata_Access_Constraints: None",
                    "\tMetadata_Use_Constraints:",
                    "\t\tNot for navigation.",
                    "\t\tCite the source."}));
}

TEST(Writers, InactiveSectionIsAbsentFromBothOutputs)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    auto &choice = section(parent.Children, "Choice", Mandatory);
    item(choice.Children, "Value", "x", Mandatory);
    // The choice is switched off after its item is filled, and UpdateFillState then runs again, so
    // the parent's state takes the inactive child into account.
    choice.Active = false;
    parent.UpdateFillState();

    EXPECT_EQ(write(parent, false), crlf({"\tParent:"}));
    EXPECT_EQ(write(parent, true), crlf({"\tParent:"}));
}

TEST(Writers, InactiveItemIsWrittenToTheProjectOnly)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    // An inactive item keeps its value in the project file, but build mode leaves it out.
    item(parent.Children, "Value", "x").Active = false;
    parent.UpdateFillState();

    EXPECT_EQ(write(parent, false), crlf({"\tParent:", "\t\tValue: x"}));
    EXPECT_EQ(write(parent, true), crlf({"\tParent:"}));
}

TEST(Writers, BuildAsksItemsWhateverTheirStateAndSkipsIncompleteSections)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    item(parent.Children, "Blanks", "  ", Mandatory);
    // This section holds one empty mandatory item, so build mode drops the whole section, even its
    // filled item.
    auto &incomplete = section(parent.Children, "Incomplete");
    item(incomplete.Children, "Empty", "", Mandatory);
    item(incomplete.Children, "Filled", "x", Mandatory);
    parent.UpdateFillState();

    // A value of blanks does not count as complete but is still written.
    EXPECT_EQ(write(parent, true), crlf({"\tParent:", "\t\tBlanks:   "}));
}

TEST(Writers, UntaggedSectionsKeepTheirParentsLevel)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    // A section with an empty tag writes no heading of its own.
    auto &sheet = section<TMetaDlgSection>(parent.Children, "");
    auto &abstract = memo(sheet.Children, "Abstract", {"First.", "", "Third."});

    // The memo's lines sit one tab deeper than its tag, and the empty middle line becomes just the
    // indentation.
    EXPECT_EQ(write(parent, false), crlf({"\tParent:", "\t\tAbstract:", "\t\t\tFirst.", "\t\t\t", "\t\t\tThird."}));
    // The untagged sheet takes its parent's level, so the memo inside it ends up only one level
    // below the parent.
    EXPECT_EQ(sheet.Level, 1);
    EXPECT_EQ(abstract.Level, 2);
}

} // namespace
} // namespace tarnwick
