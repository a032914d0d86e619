/*
 * Checks how Browse_Graphic groups are read into the browse graphic sheet, how their fill states
 * combine, and what the build writes back.
 */
#include "SubtreeHarness.h"
#include "sections/identification/BrowseGraphic.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using BrowseGraphics = SubtreeHarness<TBrowseGraphicDlg>;

TEST(BrowseGraphic, EachGroupIsARecordAndTheTagMustMatchExactly)
{
    const auto text = crlf({
        "Test_Information:",
        "\tRole:",
        "\t\tBrowse_Graphic:",
        "\t\t\tBrowse_Graphic_File_Name: roads.gif",
        "\t\t\tBrowse_Graphic_File_Description: Overview",
        "\t\t\tBrowse_Graphic_File_Type: GIF",
        "\t\tbrowse_graphic:",
        "\t\tBrowse_Graphic:",
        "\t\t\tBrowse_Graphic_File_Type: JPEG",
    });
    BrowseGraphics graphics(text);
    auto &list = static_cast<TMetaSection &>(*graphics.element.FindByName("CtrlGridGraphic"));
    // Two exact Browse_Graphic groups make two records, and the lowercase tag opens none. The
    // second record holds only a file type, so it is partial.
    ASSERT_EQ(list.Children.Count(), 2);
    EXPECT_EQ(list.Children.Items(1)->FillState, fsPartial);
    EXPECT_EQ(graphics.element.FillState, fsComplete) << "one complete graphic completes the list";
    // The build keeps the unmatched lowercase line but leaves out the partial second graphic.
    EXPECT_EQ(graphics.build(), crlf({"Test_Information:", "\tRole:", "\t\tBrowse_Graphic:",
                                      "\t\t\tBrowse_Graphic_File_Name: roads.gif",
                                      "\t\t\tBrowse_Graphic_File_Description: Overview",
                                      "\t\t\tBrowse_Graphic_File_Type: GIF", "\t\tbrowse_graphic:"}))
        << "a tag in another letter case opens no record but is kept";
}

} // namespace
} // namespace tarnwick
