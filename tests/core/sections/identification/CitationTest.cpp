/*
 * Tests the citation sheet of the identification section through SubtreeHarness. It covers reading
 * text into TIDCitationInfoDlg, the resulting fill states, and the text written by project() and
 * build(). Project text reproduces a filled citation unchanged, while the build leaves out parts
 * that are not complete without making the citation partial. The last test checks form class names
 * and control lookup across the three citation variants.
 */
#include "SubtreeHarness.h"
#include "sections/identification/Citation.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using Citation = SubtreeHarness<TIDCitationInfoDlg>;

// A full citation in the tabbed CR LF layout the writers produce. It has two Originator lines, two
// Online_Linkage lines, a multi-line detail block, and a larger work whose series and publication
// groups are empty.
const std::string filledCitation = crlf({
    "Test_Information:",
    "\tRole:",
    "\t\tCitation_Information:",
    "\t\t\tOriginator: Smith, J.(ed.)",
    "\t\t\tOriginator: Survey Office",
    "\t\t\tPublication_Date: 19970300",
    "\t\t\tPublication_Time: Unknown",
    "\t\t\tTitle: Roads of the county",
    "\t\t\tEdition: 2",
    "\t\t\tGeospatial_Data_Presentation_Form: map",
    "\t\t\tSeries_Information:",
    "\t\t\t\tSeries_Name: County maps",
    "\t\t\t\tIssue_Identification: 7",
    "\t\t\tPublication_Information:",
    "\t\t\t\tPublication_Place: Denver",
    "\t\t\t\tPublisher: Survey Office",
    "\t\t\tOther_Citation_Details:",
    "\t\t\t\tFirst line.",
    "\t\t\t\tSecond line.",
    "\t\t\tOnline_Linkage: http://example.org/roads",
    "\t\t\tOnline_Linkage: ftp://example.org/roads",
    "\t\t\tLarger_Work_Citation:",
    "\t\t\t\tCitation_Information:",
    "\t\t\t\t\tOriginator: State Survey",
    "\t\t\t\t\tPublication_Date: 1990",
    "\t\t\t\t\tTitle: State atlas",
    "\t\t\t\t\tSeries_Information:",
    "\t\t\t\t\tPublication_Information:",
});

TEST(Citation, ProjectTextReadsBackAsAFixedPoint)
{
    Citation citation(filledCitation);
    // Reading and then writing project text gives the same text back.
    EXPECT_EQ(citation.project(), filledCitation);
    EXPECT_EQ(citation.element.FillState, fsComplete);
}

TEST(Citation, RecordListsTakeOneLinePerRecordWithTheirTagsExactCase)
{
    // These input lines carry no indentation, yet they are still read into the citation.
    Citation citation(crlf({"Test_Information:", "Role:", "Citation_Information:", "Originator: A",
                            "originator: lower", "ORIGINATOR: upper", "Originator: B", "Online_Linkage: x",
                            "online_linkage: y", "Originator: C"}));
    // Only exact-case Originator lines become records, giving A, B and C in order; the lowercase
    // and uppercase lines are ignored.
    auto &originators = static_cast<TOriginatorSection &>(*citation.element.Children.Items(0));
    ASSERT_EQ(originators.Children.Count(), 3);
    EXPECT_EQ(static_cast<TMetaItem *>(originators.Children.Items(0))->Value, "A");
    EXPECT_EQ(static_cast<TMetaItem *>(originators.Children.Items(1))->Value, "B");
    EXPECT_EQ(static_cast<TMetaItem *>(originators.Children.Items(2))->Value, "C");
    // Child 9 is the online link list. Of the two linkage lines, only the exact-case one makes a
    // record, and that record holds one child.
    auto &links = static_cast<TOnlineLinksSection &>(*citation.element.Children.Items(9));
    ASSERT_EQ(links.Children.Count(), 1);
    EXPECT_EQ(static_cast<TOnlineLink_Section &>(*links.Children.Items(0)).Children.Count(), 1);
    // Looking up the grid control name reaches the same list element.
    EXPECT_EQ(citation.element.FindByName("CtrlGridOnlineLink"), &links);
}

TEST(Citation, WithoutOriginatorItIsIncompleteAndLeftOutOfTheBuild)
{
    Citation citation(crlf({"Role:", "Citation_Information:", "Publication_Date: 1997", "Title: Roads"}));
    EXPECT_EQ(citation.element.FillState, fsPartial);
    // The incomplete citation is left out whole, so only the enclosing header is written.
    EXPECT_EQ(citation.build(), crlf({"Test_Information:"}));
}

TEST(Citation, PartialSeriesIsLeftOutWhileTheCitationStaysComplete)
{
    Citation citation(crlf({"Role:", "Citation_Information:", "Originator: A", "Publication_Date: 1997",
                            "Title: Roads", "Series_Information:", "Series_Name: County maps"}));
    // Child 6 is the series group. Here it holds only Series_Name, which leaves it partial.
    auto &series = *citation.element.Children.Items(6);
    EXPECT_EQ(series.FillState, fsPartial);
    EXPECT_EQ(citation.element.FillState, fsComplete);
    EXPECT_EQ(citation.build(), crlf({"Test_Information:", "\tRole:", "\t\tCitation_Information:",
                                      "\t\t\tOriginator: A", "\t\t\tPublication_Date: 1997", "\t\t\tTitle: Roads"}));
}

TEST(Citation, LargerWorkIsBuiltOnlyWhenComplete)
{
    Citation citation(filledCitation);
    const auto build = citation.build();
    EXPECT_NE(build.find("\t\t\tLarger_Work_Citation:\r\n\t\t\t\tCitation_Information:\r\n"
                         "\t\t\t\t\tOriginator: State Survey\r\n"),
              std::string::npos)
        << build;

    // This larger work holds only an originator. That keeps it out of the build but does not make
    // the outer citation partial.
    Citation withoutTitle(crlf({"Role:", "Citation_Information:", "Originator: A", "Publication_Date: 1997",
                                "Title: Roads", "Larger_Work_Citation:", "Citation_Information:",
                                "Originator: State Survey"}));
    EXPECT_EQ(withoutTitle.build().find("Larger_Work_Citation"), std::string::npos);
    EXPECT_EQ(withoutTitle.element.FillState, fsComplete);
}

TEST(Citation, SheetsAndControlsAreNamedPerKind)
{
    // Each citation variant names its own form class, and the ID variant has one more child than
    // the plain one: 11 against 10.
    EXPECT_EQ(TCitationInfoDlg().FormClass, "TFrmCitation");
    EXPECT_EQ(TNonChildCitationInfoDlg().FormClass, "TFrmNonMDICitation");
    TIDCitationInfoDlg citation;
    EXPECT_EQ(citation.FormClass, "TFrmIDCitation");
    EXPECT_EQ(TCitationInfoDlg().Children.Count(), 10);
    ASSERT_EQ(citation.Children.Count(), 11);
    EXPECT_EQ(citation.FindByName("EdtTitle"), citation.Children.Items(3));
    // The lowercase "edtpubdate" still finds the date item, so control names match regardless of
    // letter case, unlike tags.
    EXPECT_EQ(citation.FindByName("edtpubdate"), citation.Children.Items(1));
    EXPECT_EQ(citation.FindByName("CmbRepForm")->TagName, "Geospatial_Data_Presentation_Form");
    EXPECT_EQ(citation.FindByName("MemAddtlInfo")->TagName, "Other_Citation_Details");
}

} // namespace
} // namespace tarnwick
