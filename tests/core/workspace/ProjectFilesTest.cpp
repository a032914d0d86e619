/*
 * Checks how a project's name is taken from the file it was opened from or saved to, and which
 * file extension and error text belong to each top-level section. Opening drops the directory and
 * one extension, yet roads.ID.backup loses .ID and keeps .backup. Saving drops only a single .vnp.
 */
#include "workspace/ProjectFiles.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(ProjectFiles, ProjectNameFromOpenedFile)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"survey.met", "survey"},
        {"/data/maps/survey.vnp", "survey"},
        {"parcels.SDO", "parcels"},
        {"parcels.sdo", "parcels"},
        {"roads.v2.vnp", "roads.v2"},
        {"roads.ID.backup", "roads.backup"},
        {"notes.txt", "notes"},
        {"README", "README"},
        {"a.met.vnp", "a.met"},
    };
    for (const auto &[file, name] : cases)
        EXPECT_EQ(projectNameFromFileName(file), name) << file;
}

TEST(ProjectFiles, ProjectNameFromSavedFileDropsOnlyTheFirstProjectExtension)
{
    EXPECT_EQ(projectNameFromSavedName("/home/u/roads.vnp"), "roads");
    EXPECT_EQ(projectNameFromSavedName("roads.vnp.vnp"), "roads.vnp");
    // A saved name without the project extension is kept whole, .txt included.
    EXPECT_EQ(projectNameFromSavedName("roads.txt"), "roads.txt");
}

TEST(ProjectFiles, SectionFileByTopLevelNodeText)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Identification", ".ID", "Error writing ID file"},
        {"Data Quality", ".DQ", "Error writing DQ file"},
        {"Spatial Data Organization", ".SDO", "Error writing SDO file"},
        {"Spatial Reference", ".SR", "Error writing SR file"},
        {"Entity and Attribute Information", ".EA", "Error writing EA file"},
        {"Distribution Information", ".DI", "Error writing DI file"},
        {"Metadata Reference", ".MR", "Error writing MR file"},
    };
    // The lookup is by the node's exact text: the lowercase identification and the unknown
    // Keywords find no kind.
    for (const auto &[text, extension, message] : cases) {
        const auto *kind = sectionFileKind(text);
        // ASSERT because kind is dereferenced in the next two lines.
        ASSERT_NE(kind, nullptr) << text;
        EXPECT_EQ(kind->extension, extension);
        EXPECT_EQ(kind->errorMessage, message);
    }
    EXPECT_EQ(sectionFileKind("identification"), nullptr);
    EXPECT_EQ(sectionFileKind("Keywords"), nullptr);
}

} // namespace
} // namespace tarnwick
