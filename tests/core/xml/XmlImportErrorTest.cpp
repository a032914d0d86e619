/*
 * Tests what XML import reports and keeps when a record does not fit. A bad file must fail both
 * ImportXml and Open with the message "Error reading file" and a reason that starts with the path
 * and a line, and an open project must keep its name and text. A record that imports with losses
 * must name every loss and its place in one warning. Input read in pieces through
 * metadataTextFromXml must give the text of the whole record read from memory, and a read failure
 * thrown by the piece source must come out as that same error.
 */
#include "XmlTestSupport.h"
#include "support/TemporaryFolder.h"
#include "model/MetaFileError.h"
#include "xml/XmlImport.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarnwick {
namespace {

using namespace testing;

// Made when its test runs: as a case value, the 11 MB were built and copied
// at the start of every test process.
std::string hugeTextNode()
{
    return "<metadata><idinfo><descript><abstract>" + std::string(11 << 20, 'a')
         + "</abstract></descript></idinfo></metadata>";
}

// Ten levels of entities, each naming the one before ten times, so &lol9; would stand for 10^9
// copies of "lol"; the case asks only for "line " after the path.
std::string billionLaughs()
{
    return R"(<?xml version="1.0"?>
<!DOCTYPE metadata [
  <!ENTITY lol "lol">
  <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
  <!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
  <!ENTITY lol5 "&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;">
  <!ENTITY lol6 "&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;">
  <!ENTITY lol7 "&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;">
  <!ENTITY lol8 "&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;">
  <!ENTITY lol9 "&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;">
]>
<metadata><idinfo><descript><abstract>&lol9;</abstract></descript></idinfo></metadata>
)";
}

// content is a function rather than a string, so each record is built only when its test runs and
// not when the case table is set up.
struct BadRecord {
    // Also the suffix of the generated test name, through the lambda at the instantiation, so it
    // must be a valid name and unique in the table.
    const char *name;
    std::string (*content)();
    // Part of the reason that the failure gives after the file's name.
    std::string reason;
};

const BadRecord badRecords[] = {
    {"Malformed", []() -> std::string { return "<metadata>\n<idinfo>\n<citation></idinfo>\n</metadata>\n"; },
     "line 3: Opening and ending tag mismatch"},
    {"AnotherKindOfXml", []() -> std::string { return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>"; },
     "line 2: the root element is <rss>"},
    {"HugeTextNode", hugeTextNode, "line 1: "},
    {"BillionLaughs", billionLaughs, "line "},
    {"ExternalEntity",
     []() -> std::string {
         return "<!DOCTYPE metadata [<!ENTITY remote SYSTEM \"http://example.invalid/record\">]>\n"
                "<metadata><idinfo>&remote;</idinfo></metadata>";
     },
     "line 2: the entity &remote; is declared by the document"},
    {"NoElement", []() -> std::string { return "<?xml version=\"1.0\"?>"; }, "line 1: "},
};

class XmlImportError : public ::testing::TestWithParam<BadRecord> {};

// Every case runs the same checks on both ImportXml and Open of one file, and then compares the
// project with how it stood before either call.
TEST_P(XmlImportError, IsNamedWithFileAndLineAndLeavesTheProjectAsItWas)
{
    const auto &bad = GetParam();
    TemporaryFolder folder;
    Project project;
    // A record is opened first, so the test can show that a failed import or open leaves its name
    // and text unchanged.
    ASSERT_TRUE(project.Open(xmlTestData("complete-record.met").string()));
    const auto before = projectText(project);
    const auto name = project.ProjectName();

    const auto path = folder.write("bad.xml", bad.content());
    // Both results go through the same checks; rfind(x, 0) == 0 holds only when the reason begins
    // with the path, ": " and the case's reason.
    for (const auto &result : {project.ImportXml(path), project.Open(path)}) {
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message, "Error reading file");
        EXPECT_EQ(result.reason.rfind(path + ": " + bad.reason, 0), 0u) << result.reason;
    }
    EXPECT_EQ(project.ProjectName(), name);
    EXPECT_EQ(projectText(project), before);
}

INSTANTIATE_TEST_SUITE_P(Records, XmlImportError, ::testing::ValuesIn(badRecords),
                         [](const auto &info) { return std::string(info.param.name); });

// A text-form file is refused by ImportXml with its own reason rather than a parse error, yet Open
// accepts it, and the project then needs no project file name.
TEST(XmlImport, TextFileIsNoXmlRecordButOpens)
{
    TemporaryFolder folder;
    const auto path = folder.write("record.met", "Identification_Information:\r\n\tPurpose: Planning\r\n");
    Project project;
    const auto result = project.ImportXml(path);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, path + ": not an XML document");
    EXPECT_TRUE(project.Open(path));
    EXPECT_FALSE(project.needsProjectFileName());
}

TEST(XmlImport, RecordOpenedFromXmlAsksForAProjectFileUntilSavedAs)
{
    TemporaryFolder folder;
    Project project;
    // Blanks before the root element do not stop the file from being read as XML.
    ASSERT_TRUE(project.Open(folder.write("record.xml", "  <metadata><idinfo><descript><purpose>Planning</purpose>"
                                                        "</descript></idinfo></metadata>")));
    // Unlike the text file in the test above, a project opened from XML asks for a project file
    // name.
    EXPECT_TRUE(project.needsProjectFileName());
    // The display name is the file name without its extension.
    EXPECT_EQ(project.displayName(), "record");
    // The XML value becomes an indented line of the text form, ending in "\r\n".
    EXPECT_NE(projectText(project).find("\t\tPurpose: Planning\r\n"), std::string::npos);
    // Only after SaveAs to a project file does the project stop asking for a file name.
    ASSERT_TRUE(project.SaveAs(folder.path("record.vnp")));
    EXPECT_FALSE(project.needsProjectFileName());
}

// What the text form cannot carry: the record, the one message that tells
// it, and a line of the project that shows what was kept.
struct CarriedOtherwise {
    // Also the suffix of the generated test name.
    const char *name;
    std::string xml;
    // Compared whole with the import's warning, so its wording, its order and the separators
    // between places are all fixed.
    std::string warning;
    // Found as a substring of the project text, so one line is enough to show what was kept.
    std::string projectLine;
};

// Places are element paths joined by ", ", with a count in parentheses where one path took the
// note more than once, as "metadata/idinfo/keywords/theme (2)"; different kinds of note come as
// separate lines of one warning. In "Attributes" only @Sync is listed, not the schema attributes
// on the root.
const CarriedOtherwise carriedOtherwise[] = {
    {"CharactersOutsideWindows1252",
     "<metadata><idinfo><descript><abstract>Size in \xCE\xBCm, 20 \xE2\x82\xAC</abstract>"
     "<purpose>\xCE\xB1 and \xCE\xB2</purpose></descript></idinfo></metadata>",
     "Characters that the text files cannot hold were replaced by '?' in "
     "metadata/idinfo/descript/abstract, metadata/idinfo/descript/purpose (2)",
     "\t\tAbstract: Size in ?m, 20 \x80\r\n\t\tPurpose: ? and ?\r\n"},
    {"Attributes",
     "<metadata xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"fgdc.xsd\">"
     "<idinfo><descript><purpose Sync=\"TRUE\">Planning</purpose></descript></idinfo></metadata>",
     "Attributes were not kept: metadata/idinfo/descript/purpose/@Sync", "\t\tPurpose: Planning\r\n"},
    {"TextBesideChildElements",
     "<metadata><idinfo>stray words<descript>\n  <purpose>Planning</purpose></descript></idinfo></metadata>",
     "Text beside child elements was not kept in metadata/idinfo", "\t\tPurpose: Planning\r\n"},
    // A section's text after its children is told before what its children
    // hold, and notes of one place in sibling elements count together.
    {"TextAfterChildElements",
     "<metadata><idinfo><descript><abstract>\xCE\xBC</abstract></descript><keywords>"
     "<theme><themekt>a</themekt>\xCE\xBC</theme><theme><themekt>b</themekt>\xCE\xBC</theme></keywords>"
     "\xCE\xBC</idinfo></metadata>",
     "Characters that the text files cannot hold were replaced by '?' in metadata/idinfo, "
     "metadata/idinfo/descript/abstract, metadata/idinfo/keywords/theme (2)\n"
     "Text beside child elements was not kept in metadata/idinfo, metadata/idinfo/keywords/theme (2)",
     "\t\t\tTheme_Keyword_Thesaurus: b\r\n"},
    {"ValueGivenAsChildElements",
     "<metadata><idinfo><descript><purpose><title>Planning</title></purpose></descript></idinfo></metadata>",
     "Values given as child elements were read as their text: metadata/idinfo/descript/purpose",
     "\t\tPurpose: Planning\r\n"},
    // A domain record creates its kinds only when one is read: their values are still known as values.
    {"DomainValueGivenAsChildElements",
     "<metadata><eainfo><detailed><attr><attrdomv><rdom><rdommin><title>1</title></rdommin><rdommax>8</rdommax>"
     "</rdom></attrdomv></attr></detailed></eainfo></metadata>",
     "Values given as child elements were read as their text: metadata/eainfo/detailed/attr/attrdomv/rdom/rdommin",
     "Range_Domain_Minimum: 1\r\n"},
};

class XmlImportNotes : public ::testing::TestWithParam<CarriedOtherwise> {};

// Each record must import, its warning must match the expected one exactly, and the expected line
// must appear in the project text.
TEST_P(XmlImportNotes, AreToldWithTheirPlaceInOneMessage)
{
    const auto &record = GetParam();
    TemporaryFolder folder;
    Project project;
    const auto result = importRecord(project, folder, record.xml);
    // On failure the import's reason is printed to show why.
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(result.warning, record.warning);
    const auto text = projectText(project);
    EXPECT_NE(text.find(record.projectLine), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Records, XmlImportNotes, ::testing::ValuesIn(carriedOtherwise),
                         [](const auto &info) { return std::string(info.param.name); });

// 5000 themekey elements, each holding a two-byte character and its index i, so the last one ends
// in "4999"; the leading newlines come before the root element.
std::string recordOfManyKeywords(std::size_t leadingBlankLines)
{
    std::string xml(leadingBlankLines, '\n');
    xml += "<metadata><idinfo><keywords><theme><themekt>None</themekt>";
    for (int i = 0; i < 5000; ++i)
        xml += "<themekey>keyword \xC3\xA9 " + std::to_string(i) + "</themekey>";
    xml += "</theme></keywords></idinfo></metadata>";
    return xml;
}

// A record of many pieces imports and opens as the same text read from
// memory, whether its first piece tells it is XML or, all blank, does not.
TEST(XmlImport, ARecordOfManyPiecesReadsAsFromMemory)
{
    // With 100'000 newlines, 100,000 blank bytes stand before "<metadata>".
    for (const std::size_t leadingBlankLines : {0, 100'000}) {
        const auto xml = recordOfManyKeywords(leadingBlankLines);
        TemporaryFolder folder;
        const auto path = folder.write("record.xml", xml);

        Project fromMemory;
        // The expected text comes from the whole string in memory, read with the leaf tags of the
        // project's own tree as the import uses them.
        fromMemory.ReadText(metadataTextFromXml(xml, path, leafTagsOf(fromMemory.Sections())).Text);
        const auto expected = projectText(fromMemory);
        // The keyword's two-byte character stands as the one byte \xE9 in the text form.
        EXPECT_NE(expected.find("\t\t\tTheme_Keyword: keyword \xE9 4999\r\n"), std::string::npos);
        Project imported;
        ASSERT_TRUE(imported.ImportXml(path));
        // EXPECT_TRUE on == reports a mismatch without printing both texts of several thousand
        // lines.
        EXPECT_TRUE(projectText(imported) == expected);
        Project opened;
        ASSERT_TRUE(opened.Open(path));
        EXPECT_TRUE(projectText(opened) == expected);
    }
}

// Pieces far shorter than the parser asks for, cut inside tags and inside
// the two bytes of a character, give the text of the record read whole,
// handed on in whole lines.
TEST(XmlImport, PiecesCutAnywhereGiveTheTextOfTheWholeRecord)
{
    const auto xml = recordOfManyKeywords(0);
    const auto leafTags = leafTagsOf(Project().Sections());
    const auto whole = metadataTextFromXml(xml, "record.xml", leafTags);
    std::string_view rest = xml;
    // Each call hands out the next seven bytes of rest and shrinks it, giving empty views once all
    // of it has been handed out.
    const XmlPieces sevenBytes = [&rest]() {
        const auto piece = rest.substr(0, 7);
        rest.remove_prefix(piece.size());
        return piece;
    };
    std::string text;
    // Pieces of the text arrive through the callback; each must end with "\r\n", so no line is
    // split between two pieces.
    metadataTextFromXml(sevenBytes, 0, "record.xml", leafTags, [&text](std::string_view piece) {
        EXPECT_TRUE(piece.ends_with("\r\n"));
        text += piece;
    });
    // The joined pieces must equal the text of the record read whole.
    EXPECT_TRUE(text == whole.Text);
}

// A file that fails while the parser reads it is reported with its own
// reason, not as malformed XML, and the failure does not pass through the
// parser's C code.
TEST(XmlImport, FailureToReadAPieceIsThrownOnAfterTheParse)
{
    // given is false only for the first call; std::exchange sets it, so the second call throws.
    bool given = false;
    const XmlPieces failingAfterOnePiece = [&given]() -> std::string_view {
        if (std::exchange(given, true))
            throw MetaFileError("record.xml", "Input/output error");
        // The first piece stops inside a value, so the parse is unfinished when the second read
        // throws.
        return "<metadata><idinfo><descript><purpose>Plan";
    };
    try {
        metadataTextFromXml(failingAfterOnePiece, 0, "record.xml", leafTagsOf(Project().Sections()),
                            [](std::string_view) {});
        // Reached only if no error came out of metadataTextFromXml.
        FAIL() << "the failure was not thrown on";
    } catch (const MetaFileError &error) {
        // The message is the file name, ": " and the reason given to MetaFileError, so the error
        // came out as thrown and was not replaced by a parse error.
        EXPECT_STREQ(error.what(), "record.xml: Input/output error");
    }
}

// The line break and indentation inside Originator and Title are joined into one blank, while the
// abstract keeps its two lines, each indented under "Abstract:", with the blank lines around them
// dropped.
TEST(XmlImport, WrappedValueOfAnItemListIsJoinedAndAMemoKeepsItsLines)
{
    TemporaryFolder folder;
    Project project;
    ASSERT_TRUE(importRecord(project, folder, "<metadata><idinfo><citation><citeinfo><origin>U.S. Geological Survey,\n"
                      "    Alaska Science Center</origin><title>Black brant\n  banding</title></citeinfo></citation>"
                      "<descript><abstract>\n    First line\n    second line\n  </abstract></descript>"
                      "</idinfo></metadata>"));
    const auto text = projectText(project);
    EXPECT_NE(text.find("\tOriginator: U.S. Geological Survey, Alaska Science Center\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tTitle: Black brant banding\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tAbstract:\r\n\t\t\tFirst line\r\n\t\t\tsecond line\r\n"), std::string::npos);
}

} // namespace
} // namespace tarnwick
