/*
 * Checks that isSameFile is true for every name of one file: the same path, a path through .., a
 * relative path, a hard link and a symbolic link. A file of equal content, a path not yet written
 * and an empty name are not the same file. Each case is checked in both argument orders.
 */
#include "support/TemporaryFolder.h"
#include "workspace/SameFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnwick {
namespace {

using testing::TemporaryFolder;

TEST(SameFile, TellsOneFileByAnyOfItsNames)
{
    TemporaryFolder folder;
    const auto file = folder.write("a.met", "Identification_Information:\r\n");
    folder.write("b.met", "Identification_Information:\r\n");
    std::filesystem::create_directory(folder.path("sub"));
    std::filesystem::create_hard_link(file, folder.path("hard.met"));
    std::filesystem::create_symlink(file, folder.path("soft.met"));
    const std::vector<std::tuple<const char *, std::string, bool>> cases{
        {"the same path", file, true},
        {"another spelling", folder.path("sub/../a.met"), true},
        {"a relative name", std::filesystem::relative(file).string(), true},
        {"a hard link", folder.path("hard.met"), true},
        {"a symbolic link", folder.path("soft.met"), true},
        {"another file of the same content", folder.path("b.met"), false},
        {"a file not yet written", folder.path("new.met"), false},
        {"no file at all", "", false},
    };
    // Both argument orders must agree, so the check cannot depend on which side exists.
    for (const auto &[name, other, same] : cases) {
        EXPECT_EQ(isSameFile(other, file), same) << name;
        EXPECT_EQ(isSameFile(file, other), same) << name;
    }
    // Neither exists: where they would be decides.
    EXPECT_TRUE(isSameFile(folder.path("new.met"), folder.path("sub/../new.met")));
    EXPECT_FALSE(isSameFile(folder.path("new.met"), folder.path("sub/new.met")));
}

} // namespace
} // namespace tarnwick
