/*
 * Tests the XML side of the command line. Exporting a complete record and importing it again gives
 * the same project that save writes, and every command accepts an XML record whatever its file
 * name. Characters the text files cannot hold become '?' with a single warning, and export or
 * import without both a file and -o is a usage error.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnwick {
namespace {

using testing::runCli;
using testing::TemporaryFolder;

std::string completeRecord()
{
    // Builds the path from this source file's location: two levels up, then into the core XML test
    // data.
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "core/xml/data/complete-record.met").string();
}

TEST(CliXml, ExportAndImportGiveBackTheSameProject)
{
    TemporaryFolder folder;
    // The plain save of the record is the baseline that the import must match byte for byte.
    auto run = runCli("save " + completeRecord() + " -o " + folder.path("original.vnp"), folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = runCli("export " + completeRecord() + " -o " + folder.path("record.xml"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // rfind with position 0 tests only for a prefix: the XML declaration followed by the root
    // element.
    EXPECT_EQ(folder.read("record.xml").rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metadata>\n", 0), 0u);

    run = runCli("import " + folder.path("record.xml") + " -o " + folder.path("imported.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("imported.vnp"), folder.read("original.vnp"));
}

TEST(CliXml, EveryCommandTakesAnXmlRecordWhateverItsName)
{
    TemporaryFolder folder;
    ASSERT_EQ(runCli("export " + completeRecord() + " -o " + folder.path("record.xml"), folder).exitCode, 0);
    // The same bytes under a .txt name, so only the content can mark the file as XML.
    folder.write("record.txt", folder.read("record.xml"));
    auto run = runCli("status " + folder.path("record.txt"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Entity and Attribute Information: complete\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Build metadata file: enabled\n"), std::string::npos) << run.out;

    run = runCli("build " + folder.path("record.txt") + " -o " + folder.path("record.met"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("record.met").rfind("Identification_Information:\r\n", 0), 0u);
    run = runCli("section " + folder.path("record.xml") + " 'Metadata Reference' -o " + folder.path("record.MR"), folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("record.MR").rfind("Metadata_Reference_Information:\r\n", 0), 0u);
}

TEST(CliXml, WhatTheTextCannotHoldIsOneWarningOnStandardError)
{
    TemporaryFolder folder;
    // A two-byte UTF-8 character in the abstract comes back as a single '?' in the project.
    const auto input = folder.write("record.xml", "<metadata><idinfo><descript><abstract>5 \xCE\xBCm</abstract>"
                                                  "</descript></idinfo></metadata>");
    const auto run = runCli("import " + input + " -o " + folder.path("record.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0);
    // The warning names the XML path of the element in which the replacement happened.
    EXPECT_EQ(run.err, "tarnwick-cli: warning: Characters that the text files cannot hold were replaced by '?' in "
                       "metadata/idinfo/descript/abstract\n");
    EXPECT_NE(folder.read("record.vnp").find("\t\tAbstract: 5 ?m\r\n"), std::string::npos);
}

TEST(CliXml, ExportAndImportNeedFileAndOutput)
{
    TemporaryFolder folder;
    // No file, no -o, and an extra positional argument each fail with exit code 2.
    for (const auto *arguments : {"export", "import x.xml", "export a b -o c"}) {
        const auto run = runCli(arguments, folder);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("needs FILE and -o OUT"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace tarnwick
