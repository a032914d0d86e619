/*
 * Tests the reader that turns metadata text into an element tree, both as ReadMetadataText on a
 * whole string and as MetaTextStreamReader fed in pieces, with or without a prior IndentationScan.
 * The SmallTree fixture builds two top sections holding a citation, an originator grid list, memo
 * items and a process-step list. Two list subclasses show how a list finds or adds a record for a
 * line. The cases fix how lines are routed by tag and by the open sections, tag case, repeated
 * values, where kept unknown content is written back, line ends, byte-order marks, report counts
 * and the nesting limit.
 */
#include "WorkedExample.h"
#include "model/Text.h"

#include <deque>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// A list whose records are single originator items.
class OriginatorList : public TMetaDynamicGridSection {
public:
    // FindByLine defers to readValueRecord with the tag "Originator". AddRecord ignores the class
    // and appends a blank Originator item as the new record. The case tests show "originator:" in
    // lower case adds no record.
    TMetaDObject *FindByLine(std::string_view line) override { return readValueRecord(line, "Originator"); }
    TMetaDObject *AddRecord(TMetaClass) override { return &item(Children, "Originator"); }
};

// A list of process step records opened by their own tag; the first record
// is built with the tree.
class StepList : public TMetaDynamicSection {
public:
    // The first record exists before any text is read and is kept in FirstRecord. The reader fills
    // it for the first Process_Step tag and adds records for later ones, as
    // FirstRecordTakesTheFirstRecordTagAndLaterOnesAddRecords checks.
    StepList() { FirstRecord = AddRecord(); }

    TMetaDObject *FindByLine(std::string_view line) override
    {
        // Only an exact "Process_Step" key claims a record; any other line is not a record of this
        // list.
        return LineKey(line) == "Process_Step" ? ClaimRecord() : nullptr;
    }
    // Each record holds the description and then the date, so stepItem(record, 0) is the
    // description and stepItem(record, 1) is the date.
    TMetaDObject *AddRecord(TMetaClass = nullptr) override
    {
        auto &step = section(Children, "Process_Step", Mandatory);
        item(step.Children, "Process_Description", "", Mandatory);
        item(step.Children, "Process_Date", "", Mandatory);
        return &step;
    }
};

// An identification section with a citation holding a title, a date, an
// originator list and an abstract, then a process step list.
struct SmallTree {
    // Members are initialised in declaration order, and each builder appends to a container
    // declared above it. Reordering these members therefore changes the tree order and every
    // expected saved text.
    TMetaDGroup sections;
    TopSection &identification = section<TopSection>(sections, "Identification_Information", Mandatory);
    TMetaSection &citation = section(identification.Children, "Citation", Mandatory);
    OriginatorList &originators = section<OriginatorList>(citation.Children, "");
    TMetaItem &title = item(citation.Children, "Title", "", Mandatory);
    TMetaItem &date = item(citation.Children, "Publication_Date", "", Mandatory);
    TMetaMemoItem &abstract = memo(identification.Children, "Abstract", {}, Mandatory);
    TMetaMemoItem &purpose = memo(identification.Children, "Purpose", {}, Mandatory);
    StepList &steps = section<StepList>(identification.Children, "");
    TopSection &reference = section<TopSection>(sections, "Metadata_Reference_Information", Mandatory);
    TMetaItem &metadataDate = item(reference.Children, "Metadata_Date", "", Mandatory);

    void read(const std::string &text) { ReadMetadataText(sections, text); }
    // Both casts are unchecked, so the record and the index must exist and hold a section and an
    // item.
    TMetaItem &stepItem(int record, int index)
    {
        auto *step = static_cast<TMetaSection *>(steps.Children.Items(record));
        return static_cast<TMetaItem &>(*step->Children.Items(index));
    }
};

// Reading the written text into a fresh WorkedExample and writing it again must give
// byte-identical text.
TEST(WorkedExample, ReadsBackIntoAFreshTreeAsAFixedPoint)
{
    WorkedExample written;
    const auto text = projectText(written.sections);

    WorkedExample fresh(false);
    ReadMetadataText(fresh.sections, text);
    EXPECT_EQ(fresh.date->Value, "19970115");
    EXPECT_EQ(fresh.useConstraints->Lines, (std::vector<std::string>{"Not for navigation.", "Cite the source."}));
    EXPECT_EQ(projectText(fresh.sections), text);
}

TEST(Reader, RoutesByKeyAndStackWithoutLookingAtIndentation)
{
    SmallTree tree;
    // Lines before the first header go to the identification section; the
    // second citation tag is passed from the lower stack entries.
    tree.read("Abstract: Before\nMetadata_Reference_Information:\nMetadata_Date: 19990101\n"
              "Identification_Information:\nCitation:\nTitle: Roads\nPublication_Date: 1998\nPurpose: P\n");
    EXPECT_EQ(tree.abstract.Lines, std::vector<std::string>{"Before"});
    EXPECT_EQ(tree.title.Value, "Roads");
    EXPECT_EQ(tree.purpose.Lines, std::vector<std::string>{"P"});
    EXPECT_EQ(tree.metadataDate.Value, "19990101");
    EXPECT_EQ(tree.date.Value, "1998");
}

// Nested tags match ignoring case ("citation", "TITLE"). The top-level header
// "metadata_reference_information" does not match, so Metadata_Date stays empty. "originator" and
// "process_step" are not record tags, so only "Originator: Survey" adds a record and the step list
// keeps just its initial record.
TEST(Reader, TagCaseMattersOnlyForTopLevelHeadersAndRecordTags)
{
    SmallTree tree;
    tree.read("citation:\nTITLE: Roads\nmetadata_reference_information:\nMetadata_Date: 1\n"
              "originator: lower\nprocess_step:\nOriginator: Survey\n");
    EXPECT_EQ(tree.title.Value, "Roads");
    EXPECT_EQ(tree.metadataDate.Value, "");
    ASSERT_EQ(tree.originators.Children.Count(), 1);
    EXPECT_EQ(static_cast<TMetaItem *>(tree.originators.Children.Items(0))->Value, "Survey");
    EXPECT_EQ(tree.steps.Children.Count(), 1);
}

// Inside the grid list, a second Originator adds a second record. A second Title has no list to
// start, so it is kept in the citation's unknown content at depth 0.
TEST(Reader, ASecondValueIsNeverGluedOn)
{
    SmallTree tree;
    tree.read("Citation:\n\tOriginator: A\n\tOriginator: B\n\tTitle: X\n\tTitle: Y\n");
    EXPECT_EQ(tree.title.Value, "X");
    ASSERT_EQ(tree.originators.Children.Count(), 2);
    EXPECT_EQ(static_cast<TMetaItem *>(tree.originators.Children.Items(1))->Value, "B");
    // The citation is no record of a list: the second title is kept where it stood.
    EXPECT_EQ(tree.citation.Unknown, (UnknownContent{{0, "Title: Y"}}));
}

// A heading bounds its record: a second value of an element the record
// holds once stays in it, kept where it stood. Only a text that marks no
// records, indenting nothing, has a repeated value start the next record.
TEST(Reader, ASecondValueStartsTheNextRecordOnlyWhereTheFileMarksNone)
{
    SmallTree indented;
    indented.read("Process_Step:\n\tProcess_Description: one\n\tProcess_Date: 1999\n"
                  "\tProcess_Description: two\n\tProcess_Date: 2000\n");
    // In indented text, the repeated pair stays inside the one record as unknown content.
    ASSERT_EQ(indented.steps.Children.Count(), 1);
    EXPECT_EQ(indented.stepItem(0, 0).Value, "one");
    EXPECT_EQ(indented.stepItem(0, 1).Value, "1999");
    EXPECT_EQ(static_cast<TMetaSection &>(*indented.steps.Children.Items(0)).Unknown,
              (UnknownContent{{0, "Process_Description: two"}, {0, "Process_Date: 2000"}}));

    SmallTree flat;
    flat.read("Process_Step:\nProcess_Description: one\nProcess_Date: 1999\n"
              "Process_Description: two\nProcess_Date: 2000\n");
    // The same lines without indentation split into two records, and the second record takes "two"
    // and "2000".
    ASSERT_EQ(flat.steps.Children.Count(), 2);
    EXPECT_EQ(flat.stepItem(1, 0).Value, "two");
    EXPECT_EQ(flat.stepItem(1, 1).Value, "2000");
}

// Lines that fit no element are kept under the section they stood under,
// with the lines deeper than them, and written back after its known
// children; reading the saved text gives the same text again.
TEST(Reader, UnknownContentIsKeptWhereItStoodAndWrittenBack)
{
    struct Case {
        const char *where;
        std::string text;
        std::string saved;
    };
    const std::vector<Case> cases{
        {"at the margin between top-level sections, which stays beside them",
         "Identification_Information:\n\tAbstract: A\nVendor_Block:\n\tKey: 1\n\t\tDeep: 2\n"
         "Metadata_Reference_Information:\n\tMetadata_Date: 2001\n",
         "Identification_Information:\r\n\tCitation:\r\n\tAbstract: A\r\n\tProcess_Step:\r\nVendor_Block:\r\n"
         "\tKey: 1\r\n"
         "\t\tDeep: 2\r\nMetadata_Reference_Information:\r\n\tMetadata_Date: 2001\r\n"},
        {"at the margin of a file that indents nothing, where it is in the section",
         "Identification_Information:\nAbstract: A\nVendor_Note: x\n"
         "Metadata_Reference_Information:\nMetadata_Date: 2001\n",
         "Identification_Information:\r\n\tCitation:\r\n\tAbstract: A\r\n\tProcess_Step:\r\n\tVendor_Note: x\r\n"
         "Metadata_Reference_Information:\r\n\tMetadata_Date: 2001\r\n"},
        {"inside a section, followed by a known element at the same depth",
         "Identification_Information:\n\tCitation:\n\t\tTitle: T\n\t\tEdition: 2\n\t\t\tmore text\n"
         "\t\tPublication_Date: 1990\n",
         "Identification_Information:\r\n\tCitation:\r\n\t\tTitle: T\r\n\t\tPublication_Date: 1990\r\n"
         "\t\tEdition: 2\r\n\t\t\tmore text\r\n\tProcess_Step:\r\nMetadata_Reference_Information:\r\n"},
        {"inside a record, with known tags below it",
         "Identification_Information:\n\tProcess_Step:\n\t\tProcess_Description: one\n"
         "\t\tProfile:\n\t\t\tProcess_Date: 2001\n\t\t\tTitle: not the citation's\n"
         "\t\tProcess_Date: 1999\n",
         "Identification_Information:\r\n\tCitation:\r\n\tProcess_Step:\r\n\t\tProcess_Description: one\r\n"
         "\t\tProcess_Date: 1999\r\n\t\tProfile:\r\n\t\t\tProcess_Date: 2001\r\n"
         "\t\t\tTitle: not the citation's\r\nMetadata_Reference_Information:\r\n"},
    };
    // Each case also reads back its saved text to check for a fixed point. Saved text uses tabs
    // and CRLF, and writes known sections such as Citation: and Process_Step: even when the input
    // lacked them.
    for (const auto &c : cases) {
        SmallTree tree;
        tree.read(c.text);
        const auto saved = projectText(tree.sections);
        EXPECT_EQ(saved, c.saved) << c.where;
        // Only the third case has the citation's "Title: T". In the fourth case, the Title under
        // the unknown Profile must not reach the citation, so the title stays empty.
        EXPECT_EQ(tree.title.Value, c.text.find("Title: T") != std::string::npos ? "T" : "") << c.where;

        SmallTree reread;
        reread.read(saved);
        EXPECT_EQ(projectText(reread.sections), saved) << c.where;
    }
}

// "Notes of another tool" has one tab, shallower than Title's two, so it does not continue Title.
// It is kept in the identification section, and Purpose is still read normally.
TEST(Reader, ALineWithoutTagLessIndentedThanTheOpenItemIsNotItsText)
{
    SmallTree tree;
    tree.read("Identification_Information:\n\tCitation:\n\t\tTitle: Roads\n\tNotes of another tool\n"
              "\tPurpose: P\n");
    EXPECT_EQ(tree.title.Value, "Roads");
    EXPECT_EQ(tree.identification.Unknown, (UnknownContent{{0, "Notes of another tool"}}));
    EXPECT_EQ(tree.purpose.Lines, std::vector<std::string>{"P"});
}

TEST(Reader, ReportsHowManyLinesWereKeptAndWhereTheFirstStood)
{
    SmallTree tree;
    const auto report = ReadMetadataText(tree.sections, "Noise\nCitation:\n\tTitle: T\n\tEdition: 2\n\t\tmore\n"
                                                        "\tTitle: again\n");
    EXPECT_EQ(report.LinesTaken, 2u);
    EXPECT_EQ(report.UnknownLines, 4u);
    ASSERT_EQ(report.FirstUnknown.size(), 3u);
    EXPECT_EQ(report.FirstUnknown[0].LineNumber, 1u);
    EXPECT_EQ(report.FirstUnknown[0].Tag, "Noise");
    EXPECT_EQ(report.FirstUnknown[1].LineNumber, 4u);
    EXPECT_EQ(report.FirstUnknown[1].Tag, "Edition");
    EXPECT_EQ(report.FirstUnknown[2].LineNumber, 6u);
    EXPECT_EQ(report.FirstUnknown[2].Tag, "Title");
}

// The bare trailing Process_Step: still adds a third, empty record, and claiming the first record
// sets FirstRecordClaimed.
TEST(Reader, FirstRecordTakesTheFirstRecordTagAndLaterOnesAddRecords)
{
    SmallTree tree;
    auto *first = tree.steps.FirstRecord;
    tree.read("Process_Step:\n\tProcess_Description: one\nProcess_Step:\n\tProcess_Description: two\n"
              "\tProcess_Date: 2000\nProcess_Step:\n");
    ASSERT_EQ(tree.steps.Children.Count(), 3);
    EXPECT_EQ(tree.steps.Children.Items(0), first);
    EXPECT_EQ(tree.stepItem(0, 0).Value, "one");
    EXPECT_EQ(tree.stepItem(1, 0).Value, "two");
    EXPECT_EQ(tree.stepItem(1, 1).Value, "2000");
    EXPECT_TRUE(tree.steps.FirstRecordClaimed);
}

TEST(Reader, MemoLinesRoundTripWithInnerBlankLinesAndTrimmedValues)
{
    SmallTree tree;
    tree.abstract.Lines = {"First paragraph.", "", "Second: with a colon", "Purpose: not a tag here"};
    tree.title.Value = "Roads";
    tree.purpose.Lines = {"One", "Two", "Three"};
    const auto text = projectText(tree.sections);

    SmallTree fresh;
    // Memo lines that contain colons, and inner blank lines, survive the round trip. A trailing
    // whitespace-only line added to the text leaves the result unchanged.
    fresh.read(text + "\t\t \t\r\n");
    EXPECT_EQ(fresh.abstract.Lines, tree.abstract.Lines);
    EXPECT_EQ(fresh.purpose.Lines, tree.purpose.Lines);
    EXPECT_EQ(projectText(fresh.sections), text);
}

TEST(Reader, TrailingBlankLinesOfAMemoAndBlankOnlyLinesAreDropped)
{
    SmallTree tree;
    // ":" alone is read as a blank inner line of the memo. The trailing "\t", spaces and "=" lines
    // are blank at the end of the memo and are dropped. Citation and Title are read normally
    // afterwards.
    tree.read("Abstract:\n\tOne\n:\n\tTwo\n\t\n   \n=\nPurpose: P\n  \t\nCitation:\n\tTitle: T\n");
    EXPECT_EQ(tree.abstract.Lines, (std::vector<std::string>{"One", "", "Two"})) << "a lone separator is a blank line";
    EXPECT_EQ(tree.title.Value, "T");
}

TEST(Reader, ValuesReadBackTrimmed)
{
    SmallTree tree;
    // Surrounding spaces and the CR are trimmed from the value.
    tree.read("Citation:\n\tTitle:    Roads of 1990   \r\n");
    EXPECT_EQ(tree.title.Value, "Roads of 1990");
}

TEST(Reader, WrappedValuesOfOtherToolsStayWhole)
{
    SmallTree tree;
    // Indented with spaces: deeper lines join their value with one space even when they hold ": "
    // or "=", and a deeper "Purpose:" is text, not a tag. Unknown_Element at the open level is not
    // glued on, and the real Purpose is still read.
    tree.read("Identification_Information:\n"
              "  Citation:\n"
              "    Title: Roads and rivers\n"
              "      of the county: 1990 = final\n"
              "  Abstract: Line one\n"
              "      Purpose: words after a colon\n"
              "  Unknown_Element: dropped\n"
              "  Purpose: The real purpose\n");
    EXPECT_EQ(tree.title.Value, "Roads and rivers of the county: 1990 = final");
    EXPECT_EQ(tree.abstract.Lines, (std::vector<std::string>{"Line one", "Purpose: words after a colon"}));
    EXPECT_EQ(tree.purpose.Lines, (std::vector<std::string>{"The real purpose"}));
}

TEST(Reader, UnknownKeyAtTheOpenItemsLevelIsNotGluedOn)
{
    SmallTree tree;
    // Edition stands at Title's level, so it goes to the citation's unknown content rather than
    // onto Title, and Publication_Date is still read.
    tree.read("Citation:\n\tTitle: Roads\n\tEdition: 2\n\tPublication_Date: 1990\n");
    EXPECT_EQ(tree.title.Value, "Roads");
    EXPECT_EQ(tree.date.Value, "1990");
    EXPECT_EQ(tree.citation.Unknown, (UnknownContent{{0, "Edition: 2"}}));
}

// Text that indents nothing wraps a value onto lines without a tag; where
// text is indented a value's own lines stand deeper, and a line beside the
// value is kept as content of its own, so that saving it (after the known
// elements) and reading it again cannot glue it onto another value.
TEST(Reader, KeylessLineBesideAValueContinuesItOnlyInTextThatIndentsNothing)
{
    SmallTree flat;
    flat.read("Citation:\nTitle: Roads\nand rivers\n");
    EXPECT_EQ(flat.title.Value, "Roads and rivers");

    SmallTree indented;
    indented.read("Citation:\n\tTitle: Roads\n\tand rivers\n\t\tand lakes\n");
    EXPECT_EQ(indented.title.Value, "Roads");
    // Unknown depths are relative to the citation's children: "and rivers" is at 0 and "and lakes"
    // one deeper.
    EXPECT_EQ(indented.citation.Unknown, (UnknownContent{{0, "and rivers"}, {1, "and lakes"}}));
}

TEST(Reader, AcceptsEveryLineEndAndSkipsAByteOrderMark)
{
    for (const std::string ending : {"\r\n", "\n", "\r"}) {
        SmallTree tree;
        // LinesTaken counts Citation, Title, Abstract, One and Two (5). The blank line inside the
        // memo is not counted.
        const auto taken = ReadMetadataText(tree.sections, "\xEF\xBB\xBF" "Citation:" + ending + "Title: Roads" + ending
                                                               + "Abstract:" + ending + "\tOne" + ending + ending
                                                               + "\tTwo" + ending);
        EXPECT_EQ(tree.title.Value, "Roads");
        EXPECT_EQ(tree.abstract.Lines, (std::vector<std::string>{"One", "", "Two"}));
        EXPECT_EQ(taken.LinesTaken, 5u);
    }
}

// A large file is read in pieces: lines, line ends and the byte-order mark
// may be cut anywhere, and the tree must come out as from the whole text,
// whether its indentation was scanned first or found while reading.
TEST(Reader, ReadingInPiecesEqualsReadingTheWholeText)
{
    const std::vector<std::string> texts{
        "\xEF\xBB\xBF" "Citation:\r\nTitle: Roads\r\nAbstract:\r\n\tOne\r\n\r\n\tTwo\r\n",
        "Citation:\rTitle: Roads\rAbstract: A\r",
        "\xEF\xBB\xBF\tTitle: indented first line\nVendor_Block:\nKey: 1\n",
        "Identification_Information:\n\tAbstract: A\nVendor_Block:\n\tKey: 1\n"
        "Metadata_Reference_Information:\n\tMetadata_Date: 2001",
        "Identification_Information:\nAbstract: A\nVendor_Note: x\nMetadata_Reference_Information:\n",
        // A mark that does not start the text is no mark.
        "Citation:\nTitle: Roads\n\xEF\xBB\xBFPurpose: P",
    };
    for (const auto &text : texts) {
        SmallTree whole;
        const auto wholeReport = ReadMetadataText(whole.sections, text);
        // Sizes 1 to 5 cut through CRLF and through the three-byte mark, while 64 takes most texts
        // in one piece. One scan per piece size serves both reader modes.
        for (const std::size_t pieceSize : {1, 2, 3, 5, 64}) {
            IndentationScan indentation;
            for (std::size_t at = 0; at < text.size(); at += pieceSize)
                indentation.read(std::string_view(text).substr(at, pieceSize));
            for (const bool scannedFirst : {true, false}) {
                SmallTree pieces;
                auto reader = scannedFirst ? MetaTextStreamReader(pieces.sections, indentation.found())
                                           : MetaTextStreamReader(pieces.sections);
                for (std::size_t at = 0; at < text.size(); at += pieceSize)
                    reader.read(std::string_view(text).substr(at, pieceSize));
                const auto report = reader.finish();
                const auto where = std::to_string(pieceSize) + (scannedFirst ? " scanned " : " found ") + text;
                EXPECT_EQ(projectText(pieces.sections), projectText(whole.sections)) << where;
                EXPECT_EQ(report.LinesTaken, wholeReport.LinesTaken) << where;
                EXPECT_EQ(report.UnknownLines, wholeReport.UnknownLines) << where;
            }
        }
    }
}

TEST(Reader, CountsOnlyTheLinesThatElementsTook)
{
    SmallTree tree;
    // Only Citation: is taken. "Unknown: x" and "Noise" count as unknown lines, and the
    // control-byte line counts as neither.
    const auto report = ReadMetadataText(tree.sections, "Unknown: x\nNoise\n\x01\x02\nCitation:\n");
    EXPECT_EQ(report.LinesTaken, 1u);
    EXPECT_EQ(report.UnknownLines, 2u);
}

TEST(Reader, NestingBeyondTheStackLimitIsIgnoredAndReadingGoesOn)
{
    TMetaDGroup sections;
    auto &top = section<TopSection>(sections, "Identification_Information", Mandatory);
    TMetaSection *parent = &top;
    std::string text = "Identification_Information:\n";
    std::deque<std::string> tags; // elements only view their tags
    // 150 nested sections, with the written indentation cycling every 40 tabs. Deep lies beyond
    // the stack limit, so its value is lost, but the following top-level header and its date are
    // still read.
    for (int depth = 0; depth < 150; ++depth) {
        parent = &section(parent->Children, tags.emplace_back("Level_" + std::to_string(depth)));
        text += std::string(static_cast<std::size_t>(depth % 40), '\t') + tags.back() + ":\n";
    }
    auto &deep = item(parent->Children, "Deep");
    auto &reference = section<TopSection>(sections, "Metadata_Reference_Information", Mandatory);
    auto &date = item(reference.Children, "Metadata_Date");
    text += "Deep: lost\nMetadata_Reference_Information:\nMetadata_Date: 19970115\n";

    ReadMetadataText(sections, text);
    EXPECT_EQ(deep.Value, "");
    EXPECT_EQ(date.Value, "19970115");
}

} // namespace
} // namespace tarnwick
