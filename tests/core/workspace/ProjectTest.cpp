/*
 * Drives Project through its file commands (New, Open, Save, SaveAs, SaveCopy, OpenCopy, the Build
 * commands and XML import and export) against temporary folders. The tests check the names the
 * project takes, the bytes it writes and the results it reports. Each command returns a
 * CommandResult that tests true on success and carries a message, a reason and a warning.
 * treeGeneration changes when a command replaced the tree. completeMandatorySections prepares a
 * project that may be built, and several tests call it before saving.
 */
#include "ElementBuilders.h"
#include "TestTree.h"
#include "sections/metaref/MetadataReferenceFixture.h"
#include "model/MetaTextWriter.h"
#include "support/TemporaryFolder.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <tuple>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tarnwick {
namespace {

using namespace testing;

TMetaSection &sectionAt(Project &project, int index)
{
    // Items returns the base type; the cast gives access to Children and Obligation, and index 0
    // is the identification section.
    return static_cast<TMetaSection &>(*project.Sections().Items(index));
}

// Leaves the identification section one mandatory item and reads a complete
// metadata reference section, so that filling the item makes the project
// buildable.
void completeMandatorySections(Project &project)
{
    // Every existing child of the first section becomes optional, so the Title added next is its
    // only mandatory item.
    for (const auto &child : sectionAt(project, 0).Children)
        child->Obligation = Optional;
    item(sectionAt(project, 0).Children, "Title", "Roads", Mandatory);
    ReadMetadataText(project.Sections(), metadataReferenceProjectText);
    // Must come after both changes: the build test expects buildMetadataEnabled to turn true only
    // once fill states have been recomputed.
    project.UpdateFillStates();
}

TEST(Project, NewProjectLivesInTheGivenFolder)
{
    Project project("/data/maps");
    // ProjectName holds the folder and the default name without an extension; displayName is the
    // bare name.
    EXPECT_EQ(project.ProjectName(), "/data/maps/New Project");
    EXPECT_EQ(project.displayName(), "New Project");
    EXPECT_EQ(project.Sections().Count(), 7);
    EXPECT_FALSE(project.buildMetadataEnabled());
}

TEST(Project, OpenNamesTheProjectAndSaveWritesBesideTheFile)
{
    TemporaryFolder folder;
    const auto path = folder.write("survey.met", "Identification_Information:\r\n");
    Project project;
    EXPECT_TRUE(project.Open(path));
    EXPECT_EQ(project.displayName(), "survey");

    // Save writes beside the opened file under the project's name with .vnp; a second Save gives
    // the same bytes and keeps the name.
    ASSERT_TRUE(project.Save());
    const auto first = folder.read("survey.vnp");
    ASSERT_TRUE(project.Save());
    EXPECT_EQ(folder.read("survey.vnp"), first);
    EXPECT_EQ(project.displayName(), "survey");
}

TEST(Project, SaveAsRenamesAndSaveReadsBack)
{
    TemporaryFolder folder;
    Project project;
    completeMandatorySections(project);
    ASSERT_TRUE(project.SaveAs(folder.path("roads.vnp")));
    // SaveAs takes the new path, minus .vnp, as the project's name.
    EXPECT_EQ(project.ProjectName(), folder.path("roads"));
    const auto saved = folder.read("roads.vnp");
    EXPECT_NE(saved.find("\tTitle: Roads\r\n"), std::string::npos);
}

// Only a project read from or saved to a text file of its own knows where Save writes.
TEST(Project, OnlyAProjectWithAFileOfItsOwnIsSavedWithoutAName)
{
    TemporaryFolder folder;
    Project project(folder.folder());
    // A new project has no file of its own. Opening a text gives it one, New takes it away, SaveAs
    // gives it back, and a failed Open leaves a new project without one.
    EXPECT_TRUE(project.needsProjectFileName());
    ASSERT_TRUE(project.Open(folder.write("survey.met", "Identification_Information:\r\n")));
    EXPECT_FALSE(project.needsProjectFileName());
    project.New(folder.folder());
    EXPECT_TRUE(project.needsProjectFileName());
    ASSERT_TRUE(project.SaveAs(folder.path("roads.vnp")));
    EXPECT_FALSE(project.needsProjectFileName());
    project.Open(folder.path("missing.vnp"));
    EXPECT_TRUE(project.needsProjectFileName());
}

TEST(Project, ACopyIsWrittenWithoutRenamingAndOpensUnderItsProjectsName)
{
    TemporaryFolder folder;
    Project project;
    completeMandatorySections(project);
    ASSERT_TRUE(project.SaveAs(folder.path("roads.vnp")));
    ASSERT_TRUE(project.SaveCopy(folder.path("copy.vnp")));
    // SaveCopy writes the same bytes as the project file but keeps the project's name and file.
    EXPECT_EQ(project.ProjectName(), folder.path("roads"));
    EXPECT_EQ(folder.read("copy.vnp"), folder.read("roads.vnp"));

    for (const bool hasProjectFile : {true, false}) {
        Project restored;
        // OpenCopy reads the copy under the given project name; the flag says whether the project
        // had its own file, so needsProjectFileName comes back as its negation.
        ASSERT_TRUE(restored.OpenCopy(folder.path("copy.vnp"), folder.path("roads"), hasProjectFile));
        EXPECT_EQ(restored.ProjectName(), folder.path("roads"));
        EXPECT_EQ(restored.needsProjectFileName(), !hasProjectFile);
        ASSERT_TRUE(restored.SaveCopy(folder.path("again.vnp")));
        EXPECT_EQ(folder.read("again.vnp"), folder.read("copy.vnp"));
    }
}

// The window refills its tree only when a command built a new one.
TEST(Project, TheTreeGenerationTellsWhetherACommandReplacedTheTree)
{
    TemporaryFolder folder;
    const auto text = folder.write("survey.met", "Identification_Information:\r\n");
    // The length is passed so the zero bytes inside stay part of the content.
    const auto picture = folder.write("picture.gif", std::string("GIF89a\0\0\x01\xff\n", 11));
    const std::vector<std::tuple<const char *, std::function<CommandResult(Project &)>, bool>> commands{
        {"Open", [&](Project &project) { return project.Open(text); }, true},
        {"Open without metadata", [&](Project &project) { return project.Open(picture); }, false},
        {"Open of a missing file", [&](Project &project) { return project.Open(folder.path("missing")); }, true},
        {"Import XML of a text file", [&](Project &project) { return project.ImportXml(text); }, false},
        {"Save As", [&](Project &project) { return project.SaveAs(folder.path("saved.vnp")); }, false},
    };
    // A missing file replaces the tree with an empty project, while a file that holds no metadata
    // and a failed XML import keep the old tree, and so does SaveAs.
    for (const auto &[name, command, replaces] : commands) {
        Project project;
        const auto before = project.treeGeneration();
        command(project);
        EXPECT_EQ(project.treeGeneration() != before, replaces) << name;
    }
}

// What holds less than the project, or holds it in another form, never
// takes the place of the file that holds the project; Save As of a text
// project writes it whole and may.
TEST(Project, WritesOfLessThanTheProjectRefuseItsOwnFile)
{
    TemporaryFolder folder;
    const std::string text = "Identification_Information:\r\n\tStatus:\r\n\t\tProgress: Complete\r\n";
    const auto record = folder.write("roads.met", text);
    const auto xml = folder.write("roads.xml", "<metadata><idinfo><status><progress>Complete</progress></status>"
                                               "</idinfo></metadata>");
    Project project;
    ASSERT_TRUE(project.Open(record));
    auto &identification = *project.Tree().findTopLevel("Identification");
    const std::vector<std::tuple<const char *, std::function<CommandResult()>, std::string>> refused{
        {"metadata file", [&] { return project.BuildMetadataFile(record); },
         "Error writing Metadata file: a metadata file holds only the complete sections"},
        {"section file", [&] { return project.BuildSection(identification, folder.path("./roads.met")); },
         "Error writing ID file: a section file holds one section"},
        {"XML export", [&] { return project.ExportXml(record); },
         "Error writing XML file: an export writes it anew in the XML encoding"},
    };
    for (const auto &[name, command, expected] : refused) {
        const auto result = command();
        EXPECT_FALSE(result) << name;
        // The message and the reason's text after its first colon make up the whole sentence, e.g.
        // Error writing ID file: a section file holds one section; choose another file.
        EXPECT_EQ(result.message + ": " + result.reason.substr(result.reason.find(": ") + 2),
                  expected + "; choose another file") << name;
        EXPECT_NE(result.reason.find(" would replace " + record + ", which holds this project"), std::string::npos)
            << name;
        // A refused write leaves the project's file byte for byte unchanged.
        EXPECT_EQ(folder.read("roads.met"), text) << name;
    }
    ASSERT_TRUE(project.SaveAs(record)) << "Save writes the whole project";

    // Once saved under another name, that file holds the project.
    ASSERT_TRUE(project.SaveAs(folder.path("roads.vnp")));
    // After SaveAs the project lives in roads.vnp, so a build over that file is refused while the
    // old record is free again.
    EXPECT_FALSE(project.BuildMetadataFile(folder.path("roads.vnp")));
    EXPECT_TRUE(project.BuildMetadataFile(record));

    ASSERT_TRUE(project.ImportXml(xml));
    // After ImportXml the XML file holds the project, so neither a text save nor an export may
    // replace it.
    const auto overXml = project.SaveAs(xml);
    EXPECT_FALSE(overXml);
    EXPECT_NE(overXml.reason.find("project text would take the place of the XML record"), std::string::npos);
    EXPECT_FALSE(project.ExportXml(xml));
    EXPECT_TRUE(project.SaveAs(folder.path("imported.vnp")));
}

TEST(Project, BuildIsEnabledOnceTheMandatorySectionsAreComplete)
{
    Project project;
    EXPECT_FALSE(project.buildMetadataEnabled());
    completeMandatorySections(project);
    EXPECT_TRUE(project.buildMetadataEnabled());

    TemporaryFolder folder;
    ASSERT_TRUE(project.BuildMetadataFile(folder.path("out.met")));
    // The built file holds the identification section with its one Title line, followed by the
    // metadata reference build text.
    EXPECT_EQ(folder.read("out.met"), crlf({"Identification_Information:", "\tTitle: Roads"}) + metadataReferenceBuildText);
}

TEST(Project, BuildSectionWritesTopLevelSectionsBesideTheProjectOnly)
{
    TemporaryFolder folder;
    Project project(folder.folder());
    completeMandatorySections(project);
    auto &tree = project.Tree();

    folder.write("New Project.MR", "old content");
    // Without a path the section is written beside the project as its name plus the section's
    // extension, replacing the old file.
    ASSERT_TRUE(project.BuildSection(*tree.findTopLevel("Metadata Reference")));
    EXPECT_EQ(folder.read("New Project.MR"), metadataReferenceBuildText);

    SectionNode &child = tree.findTopLevel("Identification")->addChild("Citation", NodeImage::Key);
    child.Data = project.Sections().Items(0);
    // A node below the top level reports success but writes no section file.
    EXPECT_TRUE(project.BuildSection(child));
    EXPECT_FALSE(folder.exists("New Project.ID"));
}

TEST(Project, OpenReportsFilesThatCannotBeReadAndKeepsAnEmptyProject)
{
    TemporaryFolder folder;
    // A directory with the project's name cannot be read, just as a missing file.
    std::filesystem::create_directory(folder.path("folder.vnp"));
    for (const auto &path : {folder.path("missing.vnp"), folder.path("folder.vnp")}) {
        Project project;
        const auto result = project.Open(path);
        EXPECT_FALSE(result) << path;
        EXPECT_EQ(result.message, "Error reading file");
        EXPECT_NE(result.reason.find(path), std::string::npos);
        // The failed Open leaves a fresh project, whose name cannot point Save at the unread file.
        EXPECT_EQ(project.Sections().Count(), 7);
        // Saving the empty project must not replace the file that was not read.
        EXPECT_EQ(project.displayName(), "New Project") << path;
    }
}

// Reading a file that holds no metadata is no success, and must not cost
// the user the project that was open.
TEST(Project, FilesWithoutMetadataFailAndKeepTheOpenProject)
{
    TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> files{
        {folder.write("image.gif", std::string("GIF89a\0\0\x01\xff\n\0\0", 13)), "the file is not text"},
        {folder.write("empty.vnp", ""), "the file is empty"},
        {folder.write("blank.vnp", std::string(70'000, ' ') + "\r\n\t\r\n"), "the file is empty"},
        {folder.write("letter.txt", "Dear reader,\r\nthe roads were surveyed in 1996.\r\n"),
         "no line of it names an element of the standard"},
    };
    const auto record = folder.write("roads.met", "Identification_Information:\r\n\tStatus:\r\n\t\tProgress: Complete\r\n");
    for (const auto &[path, reason] : files) {
        Project project;
        ASSERT_TRUE(project.Open(record));
        const auto before = project.treeGeneration();
        const auto result = project.Open(path);
        EXPECT_FALSE(result) << path;
        EXPECT_EQ(result.message, "Error reading file");
        EXPECT_EQ(result.reason, path + " holds no metadata: " + reason);
        // Generation, name and content all stay those of the project opened before.
        EXPECT_EQ(project.treeGeneration(), before) << path;
        EXPECT_EQ(project.displayName(), "roads") << path;
        StringTextWriter saved;
        project.writeProject(saved);
        EXPECT_NE(saved.text().find("\t\tProgress: Complete\r\n"), std::string::npos) << path;
    }
    Project project;
    // A file holding only one section heading opens without a warning.
    EXPECT_EQ(project.Open(folder.write("a.met", "Metadata_Reference_Information:\r\n")).warning, "");
}

// A file of more than one piece is read piece by piece; its first piece
// indents no line, so where the vendor block at the margin belongs is known
// only from the lines after it.
TEST(Project, OpensALargeFileAsItReadsItsWholeText)
{
    std::string text = "Identification_Information:\r\nCitation:\r\nCitation_Information:\r\n";
    // Lines run 31 to 35 bytes, so about 43,000 are written before the text passes 1.5 million
    // bytes, enough for the number 40000 looked for below.
    for (int i = 0; text.size() < 1'500'000; ++i)
        text += "Originator: Producer number " + std::to_string(i) + "\r\n";
    text += "Vendor_Block:\r\n\tKey: 1\r\nMetadata_Reference_Information:\r\n\tMetadata_Date: 2001\r\n";
    TemporaryFolder folder;
    const auto path = folder.write("large.met", text);

    Project opened;
    const auto result = opened.Open(path);
    EXPECT_TRUE(result);
    Project read;
    // The same text read whole in memory is the reference the opened file must match.
    read.ReadText(text);
    StringTextWriter openedText;
    opened.writeProject(openedText);
    StringTextWriter readText;
    read.writeProject(readText);
    // Compared as one value: a megabyte-long difference would take a minute to print.
    EXPECT_TRUE(openedText.text() == readText.text()) << "the file opened differs from its text read whole";
    // The vendor block at the margin stays after the identification lines and before Data Quality.
    EXPECT_NE(readText.text().find("\r\nVendor_Block:\r\n\tKey: 1\r\nData_Quality_Information:"), std::string::npos);
    EXPECT_NE(readText.text().find("\tOriginator: Producer number 40000\r\n"), std::string::npos);
}

TEST(Project, BuildsItsTreeFromTheGivenRows)
{
    TemporaryFolder folder;
    // The given rows replace the standard tree; opening a file keeps that two-section tree.
    Project project(folder.folder(), testTreeRows());
    ASSERT_EQ(project.Tree().topLevelCount(), 2);
    EXPECT_EQ(project.Tree().topLevel(0)->Text, "Test");

    const auto path = folder.write("choice.vnp", crlf({"Test_Information:", "\tChoice:", "\t\tValue: x"}));
    ASSERT_TRUE(project.Open(path));
    EXPECT_EQ(project.Sections().Count(), 2);
    EXPECT_EQ(project.Tree().topLevel(0)->child(1)->child(0)->Text, "Step 1");
}

TEST(Project, FailedSaveKeepsThePreviousFile)
{
    TemporaryFolder folder;
    Project project(folder.folder());
    completeMandatorySections(project);
    folder.write("New Project.vnp", "previous");
    // Two hundred titles of a hundred bytes make the project far larger than the 4096-byte limit
    // set below.
    for (int i = 0; i < 200; ++i)
        item(sectionAt(project, 0).Children, "Title", std::string(100, 'x'));

    // A file size limit makes the write fail halfway, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = project.Save();
    ::setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, "Error writing project file");
    EXPECT_EQ(folder.read("New Project.vnp"), "previous");
    // A single entry: the previous file, with no partial or extra file left in the folder.
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(Project, DevicesAreWrittenDirectlyAndLinksKeepPointingAtTheirFile)
{
    Project project;
    // /dev/null is written in place and is still a character device afterwards.
    EXPECT_TRUE(project.BuildMetadataFile("/dev/null"));
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    TemporaryFolder folder;
    folder.write("real.vnp", "old");
    std::filesystem::create_symlink(folder.path("real.vnp"), folder.path("link.vnp"));
    ASSERT_TRUE(project.SaveAs(folder.path("link.vnp")));
    // SaveAs through a symbolic link keeps the link and writes new content into the file it points
    // at.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("link.vnp")));
    EXPECT_NE(folder.read("real.vnp"), "old");
}

TEST(Project, WriteReadWriteIsAFixedPoint)
{
    TemporaryFolder folder;
    Project project(folder.folder());
    completeMandatorySections(project);
    ASSERT_TRUE(project.SaveAs(folder.path("a.vnp")));

    Project reopened;
    // The reopened tree has no Title item of its own, so only the headers come back.
    ASSERT_TRUE(reopened.Open(folder.path("a.vnp")));
    ASSERT_TRUE(reopened.SaveAs(folder.path("b.vnp")));
    Project again;
    ASSERT_TRUE(again.Open(folder.path("b.vnp")));
    ASSERT_TRUE(again.SaveAs(folder.path("c.vnp")));
    // b and c come from the same reopened content, so a second round trip gives the same bytes.
    EXPECT_EQ(folder.read("b.vnp"), folder.read("c.vnp"));
}

} // namespace
} // namespace tarnwick
