// The command line never damages a file: no command writes less than the
// project over the file that holds it, a report that cannot be written is
// a failure, a build says what it leaves out, and messages stay short
// whatever the input holds.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::runCli;
using testing::TemporaryFolder;

// A record whose citation has no title: the metadata file would hold
// nothing of the citation.
constexpr const char *untitled = "Identification_Information:\r\n"
                                 "\tCitation:\r\n"
                                 "\t\tCitation_Information:\r\n"
                                 "\t\t\tOriginator: County Survey Office\r\n"
                                 "\t\t\tPublication_Date: 1997\r\n"
                                 "\tStatus:\r\n"
                                 "\t\tProgress: Complete\r\n"
                                 "\t\tMaintenance_and_Update_Frequency: Annually\r\n"
                                 "Data_Quality_Information:\r\n"
                                 "\tLogical_Consistency_Report: All roads join.\r\n"
                                 "Metadata_Reference_Information:\r\n"
                                 "\tMetadata_Date: 19970115\r\n";

constexpr const char *xmlRecord = "<metadata><idinfo><status><progress>Complete</progress></status></idinfo>"
                                  "<metainfo><metd>19970115</metd></metainfo></metadata>\n";

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> snapshot(const TemporaryFolder &folder)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(folder.folder())) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = folder.read(entry.path().filename().string());
    }
    return files;
}

struct OverInput {
    std::string name;
    // The command line, given the folder, in which in.met and in.xml exist.
    std::function<std::string(const TemporaryFolder &)> arguments;
    // The output as the message names it, the file it would replace, and the failure.
    std::string output;
    std::string input;
    std::string failure;
};

TEST(CliFileSafety, NoCommandWritesLessThanItsInputOverIt)
{
    const std::string metadataFile = "Error writing Metadata file";
    const std::string lessThanAll = "a metadata file holds only the complete sections";
    const std::vector<OverInput> cases{
        {"build onto its input", [](auto &f) { return "build " + f.path("in.met") + " -o " + f.path("in.met"); },
         "in.met", "in.met", metadataFile + " (OUT would replace IN, which holds this project: " + lessThanAll},
        {"build onto another spelling of its input",
         [](auto &f) { return "build " + f.path("in.met") + " -o " + f.path("sub/../in.met"); }, "sub/../in.met",
         "in.met", metadataFile + " (OUT would replace IN, which holds this project: " + lessThanAll},
        {"build onto a hard link of its input",
         [](auto &f) {
             fs::create_hard_link(f.path("in.met"), f.path("hard.met"));
             return "build " + f.path("in.met") + " -o " + f.path("hard.met");
         },
         "hard.met", "in.met", metadataFile + " (OUT would replace IN, which holds this project: " + lessThanAll},
        {"build onto a symbolic link to its input",
         [](auto &f) {
             fs::create_symlink(f.path("in.met"), f.path("soft.met"));
             return "build " + f.path("in.met") + " -o " + f.path("soft.met");
         },
         "soft.met", "in.met", metadataFile + " (OUT would replace IN, which holds this project: " + lessThanAll},
        {"section beside a section file of the same name",
         [](auto &f) {
             fs::copy_file(f.path("in.met"), f.path("in.ID"));
             return "section " + f.path("in.ID") + " Identification";
         },
         "in.ID", "in.ID",
         "Error writing ID file (OUT would replace IN, which holds this project: a section file holds one section"},
        {"section onto its input",
         [](auto &f) { return "section " + f.path("in.met") + " 'Metadata Reference' -o " + f.path("in.met"); },
         "in.met", "in.met",
         "Error writing MR file (OUT would replace IN, which holds this project: a section file holds one section"},
        {"export onto its input", [](auto &f) { return "export " + f.path("in.met") + " -o " + f.path("in.met"); },
         "in.met", "in.met",
         "Error writing XML file (OUT would replace IN, which holds this project: an export writes it anew in the "
         "XML encoding"},
        {"import onto the XML record", [](auto &f) { return "import " + f.path("in.xml") + " -o " + f.path("in.xml"); },
         "in.xml", "in.xml",
         "Error writing project file (OUT would replace IN, which holds this project: project text would take the "
         "place of the XML record"},
        {"save of an XML record onto it",
         [](auto &f) { return "save " + f.path("in.xml") + " -o " + f.path("in.xml"); }, "in.xml", "in.xml",
         "Error writing project file (OUT would replace IN, which holds this project: project text would take the "
         "place of the XML record"},
    };
    for (const auto &refused : cases) {
        TemporaryFolder folder;
        folder.write("in.met", untitled);
        folder.write("in.xml", xmlRecord);
        fs::create_directory(folder.path("sub"));
        const auto arguments = refused.arguments(folder);
        const auto before = snapshot(folder);

        const auto run = runCli(arguments, folder);

        auto expected = "tarnwick-cli: " + refused.failure + "; choose another file)\n";
        expected.replace(expected.find("OUT"), 3, folder.path(refused.output));
        expected.replace(expected.find("IN,"), 2, folder.path(refused.input));
        EXPECT_EQ(run.exitCode, 1) << refused.name;
        EXPECT_EQ(run.err, expected) << refused.name;
        EXPECT_EQ(run.out, "") << refused.name;
        EXPECT_EQ(snapshot(folder), before) << refused.name;
    }
}

// Save writes the whole project, so it may replace the file it read: what
// it writes there is what it would write anywhere else.
TEST(CliFileSafety, SaveOntoItsInputIsSave)
{
    TemporaryFolder folder;
    const auto input = folder.write("in.met", untitled);
    ASSERT_EQ(runCli("save " + input + " -o " + folder.path("elsewhere.vnp"), folder).exitCode, 0);
    const auto run = runCli("save " + input + " -o " + input, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(folder.read("in.met"), folder.read("elsewhere.vnp"));
}

// A build names each section it leaves out, or writes without some of its
// parts, with what the check finds missing there; the file holds what it held.
TEST(CliFileSafety, BuildSaysWhatItLeavesOut)
{
    TemporaryFolder folder;
    const auto input = folder.write("in.met", untitled);
    const auto output = folder.path("out.met");
    auto run = runCli("build " + input + " -o " + output, folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "tarnwick-cli: warning: " + output
                  + ": Identification is written without its incomplete Citation. Citation/Title: Title is missing; "
                    "the standard requires it. Description: Description is missing; the standard requires it. Time "
                    "Period of Content: Time Period of Content is missing; the standard requires it (and 3 more)\n"
                    "tarnwick-cli: warning: "
                  + output
                  + ": Data Quality is left out, being incomplete. Completeness Report: Completeness Report is "
                    "missing; the standard requires it. Lineage: Lineage is missing; the standard requires it\n");
    EXPECT_EQ(folder.read("out.met"), "Identification_Information:\r\n"
                                      "\tStatus:\r\n"
                                      "\t\tProgress: Complete\r\n"
                                      "\t\tMaintenance_and_Update_Frequency: Annually\r\n"
                                      "Metadata_Reference_Information:\r\n"
                                      "\tMetadata_Date: 19970115\r\n");
    EXPECT_EQ(folder.read("in.met"), untitled);

    run = runCli("section " + input + " 'Data Quality' -o " + folder.path("out.DQ"), folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.find("tarnwick-cli: warning: " + folder.path("out.DQ") + ": Data Quality is left out"), 0u)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(folder.read("out.DQ"), "");

    // A complete record builds without a word.
    const auto complete = folder.write("complete.met", "Metadata_Reference_Information:\r\n"
                                                       "\tMetadata_Date: 19970115\r\n");
    run = runCli("build " + complete + " -o " + output, folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

// A report that does not reach its reader is no success, whatever the
// report would have said.
TEST(CliFileSafety, AReportThatCannotBeWrittenIsAFailure)
{
    TemporaryFolder folder;
    const auto input = folder.write("in.met", untitled);
    const std::vector<std::string> commands{"status " + input, "check " + input, "check --format json " + input,
                                            "--help"};
    for (const auto &command : commands) {
        for (const auto &redirection : {" >/dev/full", " >&-"}) {
            const auto run = runCli(command + redirection, folder);
            EXPECT_EQ(run.exitCode, 1) << command << redirection;
            EXPECT_EQ(run.err, "tarnwick-cli: Error writing the report (standard output could not be written)\n")
                << command << redirection;
        }
    }
    EXPECT_EQ(folder.read("in.met"), untitled);
}

std::string repeated(const std::string &text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// What the input holds is quoted up to 80 bytes, and the parser's words
// are put in the user's.
TEST(CliFileSafety, MessagesStayShortAndPlain)
{
    const std::string longTag(100'000, 'T');
    const std::string longValue(100'000, 'v');
    struct Case {
        std::string name;
        std::string file;
        std::string content;
        std::string command;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a tag of 100 KB", "in.met",
         "Metadata_Reference_Information:\r\n\tMetadata_Date: 19970115\r\n" + longTag + ": value\r\n", "save",
         "kept 1 line that fit no element of the standard, first at line 3 (" + std::string(80, 'T') + "...)"},
        {"a value of 100 KB", "in.met",
         "Identification_Information:\r\n\tStatus:\r\n\t\tProgress: " + longValue + "\r\n", "check", "\"" + std::string(80, 'v') + "...\" is not one of the standard's values"},
        {"an XML record 300 levels deep", "in.xml",
         "<metadata>" + repeated("<idinfo>", 300) + "</metadata>", "save", "line 1: the record nests deeper than 256 levels"},
        {"an XML element name of 40 KB", "in.xml",
         "<metadata><idinfo><status><progress>Complete</progress></status><" + longTag.substr(0, 40'000) + ">x</"
             + longTag.substr(0, 40'000) + "></idinfo></metadata>",
         "save", "were kept as they were read: " + std::string(80, 'T') + "..."},
        // The parser itself refuses names of more than 50,000 bytes.
        {"an XML root element of 10 KB", "in.xml", "<" + longTag.substr(0, 10'000) + "/>", "save",
         "the root element is <" + std::string(80, 'T') + "...>"},
    };
    for (const auto &message : cases) {
        TemporaryFolder folder;
        const auto input = folder.write(message.file, message.content);
        const auto arguments = message.command == "check" ? "check " + input
                                                          : message.command + " " + input + " -o " + folder.path("out.vnp");
        const auto run = runCli(arguments, folder);
        const auto &said = message.command == "check" ? run.out : run.err;
        EXPECT_NE(said.find(message.expected), std::string::npos) << message.name << ": " << said.substr(0, 400);
        for (std::size_t begin = 0, end = said.find('\n'); end != std::string::npos;
             begin = end + 1, end = said.find('\n', begin))
            EXPECT_LT(end - begin, 400u) << message.name;
        EXPECT_EQ(said.find("XML_PARSE_HUGE"), std::string::npos) << message.name;
        EXPECT_EQ(folder.read(message.file), message.content) << message.name;
    }
}

// A file larger than any record is refused before it is read: a sparse file
// of 2 GB takes no time and no memory, and the output stays as it was.
TEST(CliFileSafety, AFileLargerThanAnyRecordIsRefusedUnread)
{
    TemporaryFolder folder;
    const auto input = folder.path("huge.met");
    {
        std::ofstream(input) << "Identification_Information:\r\n";
    }
    fs::resize_file(input, std::uintmax_t(2) << 30);
    const auto output = folder.write("out.met", "earlier output");
    const auto started = std::chrono::steady_clock::now();
    // Half a gigabyte of address space: reading the file whole could not even
    // begin. AddressSanitizer reserves terabytes of address space for itself,
    // so there the time alone tells.
#if defined(__SANITIZE_ADDRESS__)
    const std::string addressLimit;
#else
    const std::string addressLimit = "ulimit -v 500000; ";
#endif
    const auto run = runCli("build " + input + " -o " + output, folder, addressLimit);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarnwick-cli: Error reading file (" + input
                           + ": the file is larger than 1 GB, more than any record the program can hold)\n");
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_EQ(folder.read("out.met"), "earlier output");
    EXPECT_EQ(fs::file_size(input), std::uintmax_t(2) << 30);
}

} // namespace
} // namespace tarnwick
