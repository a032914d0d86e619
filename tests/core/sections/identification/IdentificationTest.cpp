/*
 * Tests the identification section end to end: opening fixture files through Project, the layout
 * of its tree, and adding, removing and reading cross reference records. identificationOf takes
 * the first of the project's sections. projectTextOf and buildTextOf write a section at indent 0
 * in the two output forms. The fixture tests run once for each fixture name and compare what is
 * written with the fixture texts after their line ends are turned into CR LF.
 */
#include "IdentificationFixtures.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

TMetaDObject &identificationOf(Project &project)
{
    return *project.Sections().Items(0);
}

std::string projectTextOf(TMetaDObject &section)
{
    StringTextWriter writer;
    section.WriteProject(writer, 0);
    return writer.text();
}

std::string buildTextOf(TMetaDObject &section)
{
    StringTextWriter writer;
    section.WriteMetadata(writer, 0);
    return writer.text();
}

struct FixtureCase {
    const char *name;
    TFillState expected;
};

class IdentificationFixture : public ::testing::TestWithParam<FixtureCase> {
protected:
    // Joins the case name and the extension, so the "new" case reads new.vnp and new.met.
    std::string file(const char *extension) const { return std::string(GetParam().name) + extension; }
};

TEST_P(IdentificationFixture, ReadsAndWritesBackInBothModes)
{
    Project project;
    ASSERT_TRUE(project.Open(identificationFixturePath(file(".vnp"))));
    auto &identification = identificationOf(project);
    EXPECT_EQ(identification.FillState, GetParam().expected);
    // The project form must reproduce the .vnp file and the build form the matching .met file.
    EXPECT_EQ(projectTextOf(identification), identificationFixtureText(file(".vnp")));
    EXPECT_EQ(buildTextOf(identification), identificationFixtureText(file(".met")));
}

TEST_P(IdentificationFixture, BuildOutputReadsBackToItself)
{
    Project project;
    ASSERT_TRUE(project.Open(identificationFixturePath(file(".met"))));
    // Opening build output and building again must reproduce that output, so the build form also
    // serves as input.
    EXPECT_EQ(buildTextOf(identificationOf(project)), identificationFixtureText(file(".met")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IdentificationFixture,
                         ::testing::Values(FixtureCase{"new", fsEmpty}, FixtureCase{"complete", fsComplete},
                                           FixtureCase{"half", fsPartial}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Identification, TreeShowsTheThirteenSheetsAndTheCrossReferencesInFileOrder)
{
    struct Row {
        const char *caption;
        int image;
        const char *standardNumber;
        const char *formClass;
    };
    // The thirteen sheets in file order, each with its caption, its image, its standard number
    // including the surrounding spaces, and its form class.
    const std::vector<Row> rows{
        {"Citation", NodeImage::Key, " 1.1 ", "TFrmIDCitation"},
        {"Description", NodeImage::Key, " 1.2 ", "TFrmDescription"},
        {"Time Period of Content", NodeImage::Key, " 1.3 ", "TFrmTimePeriod"},
        {"Status", NodeImage::Key, " 1.4 ", "TFrmSetStatus"},
        {"Spatial Domain", NodeImage::Key, " 1.5 ", "TFrmSpatDomain"},
        {"Keywords", NodeImage::Key, " 1.6 ", "TFrmKeyWords"},
        {"Access Constraints", NodeImage::Key, " 1.7 ", "TFrmAConstraints"},
        {"Use Constraints", NodeImage::Key, " 1.8 ", "TFrmUConstraints"},
        {"Point of Contact", NodeImage::Question, " 1.9 ", "TFrmPtContact"},
        {"Browse Graphic", NodeImage::Question, " 1.10 ", "TFrmGraphic"},
        {"Data Set Credit", NodeImage::Question, " 1.11 ", "TFrmDataSetCredit"},
        {"Security Information", NodeImage::Question, " 1.12 ", "TFrmSecurity"},
        {"Native Data Set Environment", NodeImage::Question, " 1.13 ", "TFrmNative"},
    };
    Project project;
    auto *top = project.Tree().findTopLevel("Identification");
    ASSERT_NE(top, nullptr);
    auto &identification = static_cast<TMetaSection &>(identificationOf(project));
    // Each count is one more than the number of rows, for the trailing cross reference list, and
    // this holds in the tree and in the model alike.
    ASSERT_EQ(top->count(), static_cast<int>(rows.size()) + 1);
    ASSERT_EQ(identification.Children.Count(), static_cast<int>(rows.size()) + 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto &row = rows[static_cast<std::size_t>(i)];
        const auto &node = *top->child(i);
        EXPECT_EQ(node.Text, row.caption);
        EXPECT_EQ(node.ImageIndex, row.image) << row.caption;
        // dynamic_cast gives null when a node's Data is not a sheet, and the ASSERT stops the row
        // there.
        auto *sheet = dynamic_cast<TMetaDlgSection *>(node.Data);
        ASSERT_NE(sheet, nullptr) << row.caption;
        EXPECT_EQ(sheet->StandardNumber, row.standardNumber) << row.caption;
        EXPECT_EQ(sheet->FormClass, row.formClass) << row.caption;
        // A wrapper that only names the role lends its node to the sheet it holds.
        const auto *child = identification.Children.Items(i);
        EXPECT_TRUE(sheet == child || sheet->Parent() == child) << row.caption;
        EXPECT_EQ(popupFor(node), NodePopup::Dialog) << row.caption;
    }

    // The standard repeats cross references: a list whose records each hold a citation.
    const auto &list = *top->child(static_cast<int>(rows.size()));
    EXPECT_EQ(list.Text, "Cross Reference");
    // The list node shows dots for its records and offers Add. Its single record holds one
    // citation node.
    EXPECT_EQ(list.ImageIndex, NodeImage::QuestionDots);
    EXPECT_EQ(popupFor(list), NodePopup::Add);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.child(0)->Text, "Cross Reference 1");
    ASSERT_EQ(list.child(0)->count(), 1);
    auto *citation = dynamic_cast<TMetaDlgSection *>(list.child(0)->child(0)->Data);
    ASSERT_NE(citation, nullptr);
    EXPECT_EQ(citation->FormClass, "TFrmCitation");
    EXPECT_EQ(citation->StandardNumber, " 1.14 ");
}

TEST(Identification, CrossReferencesAreAddedAndRemovedLikeOtherRecords)
{
    Project project;
    // findPath walks down from the top level by captions.
    auto &list = *project.Tree().findPath({"Identification", "Cross Reference"});
    ASSERT_EQ(popupFor(list), NodePopup::Add);
    addRecord(list);
    ASSERT_EQ(list.count(), 2);
    auto &added = *list.child(1);
    EXPECT_EQ(added.Text, "Cross Reference 2");
    EXPECT_EQ(popupFor(added), NodePopup::Remove);
    ASSERT_EQ(added.count(), 1);
    auto *citation = dynamic_cast<TMetaDlgSection *>(added.child(0)->Data);
    ASSERT_NE(citation, nullptr);
    // The citation's parent must be the record bound to the added node.
    EXPECT_EQ(citation->Parent(), added.Data) << "the added node edits the added record's citation";

    // Sets the title through the control name, then writes the whole project to check that the
    // citation nests under Cross_Reference.
    static_cast<TMetaItem *>(citation->FindByName("EdtTitle"))->Value = "Rivers";
    StringTextWriter saved;
    project.writeProject(saved);
    EXPECT_NE(saved.text().find("\tCross_Reference:\r\n\t\tCitation_Information:\r\n\t\t\tTitle: Rivers\r\n"),
              std::string::npos);
    // Removing drops both the node and the record, so the list element is back to one child.
    removeRecord(added);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(static_cast<TMetaSection *>(list.Data)->Children.Count(), 1);
}

TEST(Identification, EveryCrossReferenceReadIsARecordOfItsOwn)
{
    Project project;
    // Two Cross_Reference groups in one text; each must become a record of its own, with its own
    // node.
    project.ReadText("Identification_Information:\r\n"
                     "\tCross_Reference:\r\n\t\tCitation_Information:\r\n\t\t\tTitle: Roads\r\n"
                     "\t\t\tPublication_Date: 1997\r\n"
                     "\tCross_Reference:\r\n\t\tCitation_Information:\r\n\t\t\tTitle: Rivers\r\n"
                     "\t\t\tPublication_Date: 1998\r\n");
    auto &identification = static_cast<TMetaSection &>(identificationOf(project));
    // The cross reference list is the last child of the section.
    auto &list = static_cast<TMetaSection &>(*identification.Children.Last());
    ASSERT_EQ(list.Children.Count(), 2);
    EXPECT_EQ(list.TreeNode->count(), 2);
    EXPECT_EQ(list.TreeNode->child(1)->Text, "Cross Reference 2");
    const std::vector<std::pair<std::string, std::string>> expected{{"Roads", "1997"}, {"Rivers", "1998"}};
    // Records keep the order of the file, Roads before Rivers, each with its own title and date.
    for (int i = 0; i < 2; ++i) {
        auto &record = *list.Children.Items(i);
        EXPECT_EQ(static_cast<TMetaItem *>(record.FindByName("EdtTitle"))->Value, expected[i].first);
        EXPECT_EQ(static_cast<TMetaItem *>(record.FindByName("EdtPubDate"))->Value, expected[i].second);
    }
}

} // namespace
} // namespace tarnwick
