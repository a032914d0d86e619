// Bad input through the command-line tool: files that cannot be read or
// written fail cleanly, odd files that can be read keep every value.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <unistd.h>

namespace tarnwick {
namespace {

using testing::runCli;
using testing::TemporaryFolder;

// A small valid project with CR LF line ends, tags indented by tabs and an Abstract whose value
// sits on two deeper lines; many cases use it as input or compare against what it saves to.
constexpr const char *readableProject = "Identification_Information:\r\n"
                                        "\tCitation:\r\n"
                                        "\t\tCitation_Information:\r\n"
                                        "\t\t\tOriginator: County Survey Office\r\n"
                                        "\t\t\tTitle: Roads of the county\r\n"
                                        "\tDescription:\r\n"
                                        "\t\tAbstract:\r\n"
                                        "\t\t\tCentre lines of roads.\r\n"
                                        "\t\t\tUpdated yearly.\r\n"
                                        "Metadata_Reference_Information:\r\n"
                                        "\tMetadata_Date: 19970115\r\n";

// Runs the program with writes beyond `kilobytes` failing with EFBIG, as on
// a disk that fills up while the output is written.
std::string withFileSizeLimit(int kilobytes)
{
    // The program path and arguments that runCli appends become $0 and $@ of the inner shell, so
    // exec runs the program under the limit. Ignoring SIGXFSZ turns the over-limit write into an
    // EFBIG error instead of a kill. ulimit -f counts 512-byte blocks, hence the doubling:
    // withFileSizeLimit(8) sets 16 blocks, 8192 bytes.
    return "sh -c 'trap \"\" XFSZ; ulimit -f " + std::to_string(kilobytes * 2) + "; exec \"$0\" \"$@\"' ";
}

// Builds a citation with count Originator lines numbered from 0. Each line takes 29 to 32 bytes,
// so 2000 of them (about 60 KB) overrun the 8 KB limit above.
std::string manyOriginators(int count)
{
    std::string text = "Identification_Information:\r\n\tCitation:\r\n\t\tCitation_Information:\r\n";
    for (int i = 0; i < count; ++i)
        text += "\t\t\tOriginator: Originator " + std::to_string(i) + "\r\n";
    return text;
}

// One command expected to fail. It holds a name for messages, a setup step, the text stderr must
// open with after the program's name, and a shell prefix that stays empty unless the case sets a
// limit.
struct FailingCase {
    std::string name;
    // Prepares the folder; returns the command line and the file its message names.
    std::function<std::pair<std::string, std::string>(const TemporaryFolder &)> prepare;
    std::string message;
    std::string shellPrefix;
};

// Each failing command exits with 1, names the file in one line, leaves no
// output behind, keeps an earlier output byte for byte and the input untouched.
TEST(CliBadInput, FailuresNameTheFileAndLeaveEveryFileAsItWas)
{
    const std::string previousOutput = "Identification_Information:\r\n\tPurpose: earlier output\r\n";
    const std::vector<FailingCase> cases{
        {"missing input",
         [](const TemporaryFolder &folder) {
             const auto input = folder.path("missing.vnp");
             return std::pair{"save " + input + " -o " + folder.path("out.vnp"), input};
         },
         "Error reading file"},
        {"directory as input",
         [](const TemporaryFolder &folder) {
             std::filesystem::create_directory(folder.path("folder.vnp"));
             const auto input = folder.path("folder.vnp");
             return std::pair{"save " + input + " -o " + folder.path("out.vnp"), input};
         },
         "Error reading file"},
        // Root reads files whatever their mode bits; a link that leads to
        // itself cannot be read by anyone.
        {"unreadable input",
         [](const TemporaryFolder &folder) {
             const auto input = folder.path("loop.vnp");
             // The link points at itself, so opening it fails with too many levels of links, for
             // root as well.
             std::filesystem::create_symlink(input, input);
             return std::pair{"save " + input + " -o " + folder.path("out.vnp"), input};
         },
         "Error reading file"},
        {"output in a missing folder",
         [](const TemporaryFolder &folder) {
             const auto output = folder.path("no-such-folder/out.met");
             // The input is valid and only the output's folder is missing, so the failure can come
             // only from writing.
             return std::pair{"build " + folder.write("in.vnp", readableProject) + " -o " + output, output};
         },
         "Error writing Metadata file"},
        {"disk full while saving",
         [](const TemporaryFolder &folder) {
             const auto output = folder.path("out.vnp");
             // The output is the out.vnp written beforehand, so a write cut short at 8 KB must
             // still leave the earlier bytes in place.
             return std::pair{"save " + folder.write("in.vnp", manyOriginators(2000)) + " -o " + output, output};
         },
         "Error writing project file", withFileSizeLimit(8)},
        {"full device while building",
         [](const TemporaryFolder &folder) {
             // /dev/full accepts the open and fails every write with ENOSPC. The output lies
             // outside the folder, so the folder checks only show that no stray file appeared.
             return std::pair{"build " + folder.write("in.vnp", readableProject) + " -o /dev/full",
                              std::string("/dev/full")};
         },
         "Error writing Metadata file"},
        {"full device while saving",
         [](const TemporaryFolder &folder) {
             return std::pair{"save " + folder.write("in.vnp", readableProject) + " -o /dev/full",
                              std::string("/dev/full")};
         },
         "Error writing project file"},
        {"malformed XML record",
         [](const TemporaryFolder &folder) {
             const auto input = folder.write("in.xml", "<metadata>\n<idinfo>\n</metadata>\n");
             return std::pair{"import " + input + " -o " + folder.path("out.vnp"), input + ": line 3: "};
         },
         "Error reading file"},
        {"text file given to import",
         [](const TemporaryFolder &folder) {
             // The file is a readable project, but import expects XML, so the run must fail.
             const auto input = folder.write("in.vnp", readableProject);
             return std::pair{"import " + input + " -o " + folder.path("out.vnp"), input};
         },
         "Error reading file"},
        {"XML of another kind",
         [](const TemporaryFolder &folder) {
             const auto input = folder.write("in.xml", "<rss><channel/></rss>");
             return std::pair{"save " + input + " -o " + folder.path("out.vnp"), input + ": line 1: "};
         },
         "Error reading file"},
        {"disk full while exporting",
         [](const TemporaryFolder &folder) {
             const auto output = folder.path("out.vnp");
             return std::pair{"export " + folder.write("in.vnp", manyOriginators(2000)) + " -o " + output, output};
         },
         "Error writing XML file", withFileSizeLimit(8)},
        {"full device while exporting",
         [](const TemporaryFolder &folder) {
             return std::pair{"export " + folder.write("in.vnp", readableProject) + " -o /dev/full",
                              std::string("/dev/full")};
         },
         "Error writing XML file"},
    };
    for (const auto &failing : cases) {
        // Each case gets a fresh folder seeded with an earlier out.vnp, so cases that write there
        // prove it is neither truncated nor replaced.
        TemporaryFolder folder;
        folder.write("out.vnp", previousOutput);
        const auto [arguments, named] = failing.prepare(folder);
        // Cases whose input is missing or not named in.vnp have nothing to compare, and the input
        // check below is skipped for them.
        const auto inputBefore = folder.exists("in.vnp") ? folder.read("in.vnp") : "";
        // The count is taken after prepare, so any directory, link or input it made is part of the
        // baseline. Only files the run leaves behind change the count.
        const auto entriesBefore = folder.entryCount();

        const auto run = runCli(arguments, folder, failing.shellPrefix);

        EXPECT_EQ(run.exitCode, 1) << failing.name;
        // Position 0 means the message must open stderr, not merely appear somewhere in it.
        EXPECT_EQ(run.err.find("tarnwick-cli: " + failing.message), 0u) << failing.name << ": " << run.err;
        EXPECT_NE(run.err.find(named), std::string::npos) << failing.name << ": " << run.err;
        // Exactly one newline means the whole report is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << failing.name << ": " << run.err;
        EXPECT_EQ(folder.entryCount(), entriesBefore) << failing.name;
        EXPECT_EQ(folder.read("out.vnp"), previousOutput) << failing.name;
        if (!inputBefore.empty()) {
            EXPECT_EQ(folder.read("in.vnp"), inputBefore) << failing.name;
        }
    }
}

TEST(CliBadInput, InputWithoutReadPermissionIsReportedForOrdinaryUsers)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode; the link loop case covers unreadable input";
    TemporaryFolder folder;
    const auto input = folder.write("in.vnp", readableProject);
    // With no mode bits the file cannot be read. No out.vnp was written beforehand, so the output
    // must simply not appear.
    std::filesystem::permissions(input, std::filesystem::perms::none);
    const auto run = runCli("save " + input + " -o " + folder.path("out.vnp"), folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Error reading file"), std::string::npos) << run.err;
    EXPECT_FALSE(folder.exists("out.vnp"));
}

std::string randomBytes(std::size_t count)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (auto &byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    // Random bytes may by chance form a tag line; these never do.
    for (auto &byte : bytes) {
        if (byte == ':' || byte == '=')
            byte = '.';
    }
    return bytes;
}

// Files that carry nothing the program models are no success: every command
// that reads one exits with 1 and says why, and no output changes.
TEST(CliBadInput, FilesWithoutMetadataFailAndLeaveTheOutputAsItWas)
{
    // Each file is paired with the reason the program must give. Blank lines alone count as empty.
    // 64 KiB of random bytes and 100,000 NUL bytes count as not text. Prose fails because no line
    // names an element, and the XML fails because none of its elements is the standard's.
    const std::vector<std::pair<std::string, std::string>> files{
        {"", "the file is empty"},
        {"\r\n  \t\r\n", "the file is empty"},
        {randomBytes(64 << 10), "the file is not text"},
        {std::string(100'000, '\0'), "the file is not text"},
        {"Dear reader,\r\nthe roads were surveyed in 1996.\r\n", "no line of it names an element of the standard"},
        {"<?xml version=\"1.0\"?>\r\n<metadata><vendor>notes</vendor></metadata>\r\n",
         "no element of it is one of the standard's"},
    };
    const std::vector<std::string> commands{"build", "save", "export", "section"};
    const std::string previousOutput = "Identification_Information:\r\n\tPurpose: earlier output\r\n";
    for (const auto &[content, reason] : files) {
        for (const auto &command : commands) {
            TemporaryFolder folder;
            const auto input = folder.write("in.vnp", content);
            const auto output = folder.write("out.vnp", previousOutput);
            // section needs a section name after the input; the other commands take only the input
            // and -o.
            const auto arguments = command == "section" ? "section " + input + " Identification -o " + output
                                                        : command + " " + input + " -o " + output;
            const auto run = runCli(arguments, folder);
            EXPECT_EQ(run.exitCode, 1) << command << ": " << reason;
            // All of stderr must match: one line that holds the input path and the reason in
            // parentheses.
            EXPECT_EQ(run.err, "tarnwick-cli: Error reading file (" + input + " holds no metadata: " + reason + ")\n");
            EXPECT_EQ(folder.read("out.vnp"), previousOutput) << command << ": " << reason;
            EXPECT_EQ(folder.read("in.vnp"), content) << command << ": " << reason;
            // Only in.vnp and out.vnp may remain, so no temporary or partial file is left behind.
            EXPECT_EQ(folder.entryCount(), 2u) << command << ": " << reason;
        }
        // status and check write no file, so one folder serves both, and only the exit code and
        // the reason are checked.
        TemporaryFolder folder;
        const auto input = folder.write("in.vnp", content);
        for (const auto &command : {"status", "check"}) {
            const auto run = runCli(std::string(command) + " " + input, folder);
            EXPECT_EQ(run.exitCode, 1) << command << ": " << reason;
            EXPECT_NE(run.err.find(input + " holds no metadata: " + reason), std::string::npos) << run.err;
        }
    }
}

// What a record holds beyond the standard (here the 1998 edition's
// extensions) is kept in place, and opening it says so once, on stderr.
TEST(CliBadInput, LinesThatFitNoElementAreKeptAndReported)
{
    const std::string record = "Metadata_Reference_Information:\r\n"
                               "\tMetadata_Date: 20010101\r\n"
                               "\tMetadata_Standard_Version: FGDC-STD-001-1998\r\n"
                               "\tMetadata_Extensions:\r\n"
                               "\t\tOnline_Linkage: http://example.org/profile\r\n"
                               "\t\tProfile_Name: Biological Data Profile\r\n";
    TemporaryFolder folder;
    const auto input = folder.write("in.met", record);
    const auto run = runCli("save " + input + " -o " + folder.path("out.vnp"), folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "tarnwick-cli: warning: " + input
                           + ": kept 3 lines that fit no element of the standard, first at line 4 "
                             "(Metadata_Extensions)\n");
    const auto saved = folder.read("out.vnp");
    EXPECT_NE(saved.find("\tMetadata_Standard_Version: FGDC-STD-001-1998\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\tMetadata_Extensions:\r\n\t\tOnline_Linkage: http://example.org/profile\r\n"
                         "\t\tProfile_Name: Biological Data Profile\r\n"),
              std::string::npos);
}

// Puts tabs in front of each CR LF-terminated line and keeps its line end. Text after the last CR
// LF is dropped, which loses nothing for readableProject because it ends in CR LF. Every line
// moves by the same depth, so the depths of the lines relative to each other stay the same.
std::string indentedEveryLine(const std::string &text, std::size_t tabs)
{
    const std::string indentation(tabs, '\t');
    std::string indented;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; start = end + 2, end = text.find("\r\n", start))
        indented += indentation + text.substr(start, end + 2 - start);
    return indented;
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so text just written is never rescanned.
    // Replacing CR LF by CR, for instance, does not look at the new CR again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Odd layouts of the same record save to exactly what the plain file saves
// to; only a byte-order mark is told, as the encoding it names.
TEST(CliBadInput, OddLayoutsReadAsThePlainFile)
{
    struct Layout {
        std::string name;
        std::string content;
        // An empty value means stderr must stay empty. Otherwise it holds the warning text that
        // follows the input path.
        std::string told = {};
    };
    const std::vector<Layout> layouts{
        {"LF line ends", replaced(readableProject, "\r\n", "\n")},
        {"CR-only line ends", replaced(readableProject, "\r\n", "\r")},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + std::string(readableProject), ": read as UTF-8"},
        {"20,000 levels of indentation", indentedEveryLine(readableProject, 20'000)},
    };
    TemporaryFolder folder;
    // What the plain file saves to is the reference that every layout must reproduce byte for
    // byte.
    ASSERT_EQ(runCli("save " + folder.write("plain.vnp", readableProject) + " -o " + folder.path("plain-saved.vnp"),
                     folder)
                  .exitCode,
              0);
    const auto expected = folder.read("plain-saved.vnp");
    // This guards against a reference that is empty or lost its citation, which would make the
    // comparisons below prove little.
    ASSERT_NE(expected.find("\t\t\tOriginator: County Survey Office\r\n"), std::string::npos) << expected;
    for (const auto &[name, content, told] : layouts) {
        // Each layout overwrites the same in.vnp and out.vnp in a single folder.
        const auto input = folder.write("in.vnp", content);
        const auto run = runCli("save " + input + " -o " + folder.path("out.vnp"), folder);
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ(run.err, told.empty() ? "" : "tarnwick-cli: warning: " + input + told + "\n") << name;
        EXPECT_EQ(folder.read("out.vnp"), expected) << name;
    }
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    // Counts non-overlapping matches by skipping the whole part after each one.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Large files keep every value and are saved in time proportional to their size.
TEST(CliBadInput, HugeRecordsKeepEveryValue)
{
    TemporaryFolder folder;
    // A million Originator lines make an input of over 30 MB.
    constexpr int originators = 1'000'000;
    auto run = runCli("save " + folder.write("in.vnp", manyOriginators(originators)) + " -o " + folder.path("out.vnp"),
                      folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = folder.read("out.vnp");
    EXPECT_EQ(occurrences(saved, "\t\t\tOriginator: Originator "), static_cast<std::size_t>(originators));
    // The first two lines must stay adjacent and in order, and the last must be present, so
    // nothing is dropped or reordered at either end.
    EXPECT_NE(saved.find("\t\t\tOriginator: Originator 0\r\n\t\t\tOriginator: Originator 1\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\t\t\tOriginator: Originator 999999\r\n"), std::string::npos);

    // 50 << 20 is 52,428,800 bytes in a single value.
    const std::string longTitle(50 << 20, 'x');
    const auto citation = "Identification_Information:\r\n\tCitation:\r\n\t\tCitation_Information:\r\n";
    // citation is a const char*, so the literal is joined to longTitle first, because adding two
    // pointers would not compile. The input ends without CR LF, and the saved line must gain one.
    run = runCli("save " + folder.write("in.vnp", citation + ("\t\t\tTitle: " + longTitle)) + " -o "
                     + folder.path("out.vnp"),
                 folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = folder.read("out.vnp");
    EXPECT_NE(saved.find("\t\t\tTitle: " + longTitle + "\r\n"), std::string::npos);
}

// A value's bytes are kept as they are, unless the file is UTF-8, which is
// saved as Windows-1252 with '?' for what that cannot hold; only leading
// and trailing blanks and control characters go.
TEST(CliBadInput, TextBytesOfEveryValueSurviveOpenAndSave)
{
    // Every byte value except CR and LF, which is 254 bytes. The '<' and '>' around them keep the
    // trimming of leading and trailing blanks and control characters from touching any of them.
    std::string everyByte = "<";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            everyByte += static_cast<char>(byte);
    }
    everyByte += ">";
    struct Value {
        std::string name;
        std::string value;
        // Defaults to the input value, so a case gives a third string only when saving changes the
        // bytes.
        std::string saved = value;
    };
    // Only the UTF-8 case expects a different saved form. The invalid UTF-8 bytes are expected
    // back unchanged.
    const std::vector<Value> values{
        {"every byte", everyByte},
        {"Windows-1252", "Stra\xDF" "e \x80 \x93quoted\x94 caf\xE9"},
        {"UTF-8", "Stra\xC3\x9F" "e \xE2\x82\xAC caf\xC3\xA9 \xF0\x9F\x97\xBA", "Stra\xDF" "e \x80 caf\xE9 ?"},
        {"invalid UTF-8", "\xC3\x28 \xE2\x28\xA1 \xF8\xA1\xA1\xA1\xA1"},
    };
    TemporaryFolder folder;
    for (const auto &[name, value, expected] : values) {
        // The same value goes into a Title at depth three and an Abstract at depth two, and both
        // are checked.
        const auto project = "Identification_Information:\r\n\tCitation:\r\n\t\tCitation_Information:\r\n"
                             "\t\t\tTitle: "
            + value + "\r\n\tDescription:\r\n\t\tAbstract: " + value + "\r\n";
        const auto run = runCli("save " + folder.write("in.vnp", project) + " -o " + folder.path("out.vnp"), folder);
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
        const auto saved = folder.read("out.vnp");
        EXPECT_NE(saved.find("\t\t\tTitle: " + expected + "\r\n"), std::string::npos) << name;
        EXPECT_NE(saved.find("\t\tAbstract: " + expected + "\r\n"), std::string::npos) << name;
    }
}

} // namespace
} // namespace tarnwick
