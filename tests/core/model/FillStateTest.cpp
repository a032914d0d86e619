/*
 * Tests how metadata elements built with the test builders decide their fill state. An item's
 * value or memo lines make it empty or complete. A section combines its children's obligations
 * into empty, partial or complete, and a grid list is complete once any of its records is. Further
 * tests check FindByName's case rules, record creation and Detach by class, and Assign. Each test
 * builds its own group, so no state is shared between tests.
 */
#include "ElementBuilders.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// UpdateFillState both returns whether the element is complete and stores FillState. Here,
// whitespace-only values count as empty, a memo holding a single blank line counts as complete,
// and a memo with no lines does not.
TEST(ItemFillState, ValueOfBlanksIsEmptyButOneBlankMemoLineIsComplete)
{
    TMetaDGroup group;
    auto &blank = item(group, "Title", " \t ");
    auto &filled = item(group, "Title", " x ");
    auto &blankMemo = memo(group, "Abstract", {" "});
    auto &emptyMemo = memo(group, "Abstract");

    EXPECT_FALSE(blank.UpdateFillState());
    EXPECT_EQ(blank.FillState, fsEmpty);
    EXPECT_TRUE(filled.UpdateFillState());
    EXPECT_TRUE(blankMemo.UpdateFillState());
    EXPECT_EQ(blankMemo.FillState, fsComplete);
    EXPECT_FALSE(emptyMemo.UpdateFillState());
}

// For items, Active has no effect on the result. Sections behave differently when inactive, as the
// test below shows.
TEST(ItemFillState, IgnoresActive)
{
    TMetaDGroup group;
    auto &inactive = item(group, "Title", "x");
    inactive.Active = false;
    EXPECT_TRUE(inactive.UpdateFillState());
}

// Each case: the values of a section's children (empty string = empty item)
// with their obligations, and the expected state and result.
struct ObligationCase {
    const char *name;
    // Each pair is a child's value and its obligation. An empty value makes an empty item.
    std::vector<std::pair<std::string, std::uint8_t>> children;
    TFillState state;
    bool complete;
};

class ObligationRule : public ::testing::TestWithParam<ObligationCase> {};

TEST_P(ObligationRule, DecidesFromMandatoryAndOptionalChildren)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    for (const auto &[value, obligation] : GetParam().children)
        item(parent.Children, "Child", value, obligation);
    EXPECT_EQ(parent.UpdateFillState(), GetParam().complete);
    EXPECT_EQ(parent.FillState, GetParam().state);
}

// Worked cases: a mandatory child left empty beside a filled optional one gives partial, not
// complete. An empty MandatoryIfApplicable child beside a filled optional one still gives
// complete, so here it does not block completion the way Mandatory does.
INSTANTIATE_TEST_SUITE_P(
    Sections, ObligationRule,
    ::testing::Values(ObligationCase{"NoChildren", {}, fsEmpty, false},
                      ObligationCase{"AllMandatoryFilled", {{"a", Mandatory}, {"b", Mandatory}}, fsComplete, true},
                      ObligationCase{"SomeMandatoryFilled", {{"a", Mandatory}, {"", Mandatory}}, fsPartial, false},
                      ObligationCase{"NothingFilled", {{"", Mandatory}, {"", Optional}}, fsEmpty, false},
                      ObligationCase{"OnlyOptionalFilled", {{"", Mandatory}, {"b", Optional}}, fsPartial, false},
                      ObligationCase{"OneOptionalSuffices", {{"a", Optional}, {"", MandatoryIfApplicable}}, fsComplete,
                                     true},
                      ObligationCase{"OptionalsEmpty", {{"", Optional}, {"", Optional}}, fsEmpty, false}),
    [](const auto &info) { return std::string(info.param.name); });

// With only optional children, one complete child is enough. The partial optional section does not
// pull the parent down to partial.
TEST(SectionFillState, OnlyOptionalChildrenCompleteEvenWhenAnotherIsPartial)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    item(parent.Children, "Done", "x", Optional);
    auto &half = section(parent.Children, "Half", Optional);
    item(half.Children, "A", "x", Mandatory);
    item(half.Children, "B", "", Mandatory);

    EXPECT_TRUE(parent.UpdateFillState());
    EXPECT_EQ(parent.FillState, fsComplete);
    EXPECT_EQ(half.FillState, fsPartial);
}

TEST(SectionFillState, InactiveSectionShowsCompleteButReportsFalse)
{
    TMetaDGroup group;
    auto &parent = section(group, "Parent");
    auto &inactive = section(parent.Children, "Choice", Mandatory);
    item(inactive.Children, "A", "x", Mandatory);
    inactive.Active = false;

    // The inactive section still stores the state its children give (complete) but reports false.
    EXPECT_FALSE(inactive.UpdateFillState());
    EXPECT_EQ(inactive.FillState, fsComplete);
    // A complete but inactive mandatory child neither completes the parent
    // nor makes it partial.
    EXPECT_FALSE(parent.UpdateFillState());
    EXPECT_EQ(parent.FillState, fsEmpty);
}

// The first record is only partial, so the grid is partial. Adding a complete record makes the
// grid complete even though the partial record stays.
TEST(GridFillState, AnyCompleteRecordCompletesTheList)
{
    TMetaDGroup group;
    auto &grid = section<TMetaDynamicGridSection>(group, "");
    auto &partial = section(grid.Children, "Row");
    item(partial.Children, "A", "x", Mandatory);
    item(partial.Children, "B", "", Mandatory);
    EXPECT_FALSE(grid.UpdateFillState());
    EXPECT_EQ(grid.FillState, fsPartial);

    auto &complete = section(grid.Children, "Row");
    item(complete.Children, "A", "x", Mandatory);
    EXPECT_TRUE(grid.UpdateFillState());
    EXPECT_EQ(grid.FillState, fsComplete);
}

// Items match ControlName ignoring case, while sections match it exactly. For the exact spelling,
// the inner section is returned, because the search reaches it before its memo child.
TEST(FindByName, ItemsIgnoreCaseSectionsDoNot)
{
    TMetaDGroup group;
    auto &root = section(group, "Root");
    auto &memoSection = section(root.Children, "Inner");
    memoSection.ControlName = "MemAbstract";
    auto &abstract = memo(memoSection.Children, "Abstract");
    abstract.ControlName = "MemAbstract";

    EXPECT_EQ(root.FindByName("memabstract"), &abstract);
    EXPECT_EQ(root.FindByName("MemAbstract"), &memoSection);
    EXPECT_EQ(root.FindByName("EdtNothing"), nullptr);
    // Sections compare exactly, so an empty name finds the first unnamed section.
    EXPECT_EQ(root.FindByName(""), &root);
}

// Create on a list's children gives the new record the list as parent. Detach hands back ownership
// of that same object, leaving the list empty and the record without a parent.
TEST(Elements, RecordsAreCreatedAndDetachedByClass)
{
    TMetaDGroup group;
    auto &list = section<TMetaDynamicSection>(group, "");
    auto &record = list.Children.Create(metaClassOf<TMetaSection>);
    EXPECT_EQ(record.Parent(), &list);
    EXPECT_EQ(record.ClassType(), metaClassOf<TMetaSection>);

    auto detached = static_cast<TMetaSection &>(record).Detach();
    EXPECT_EQ(detached.get(), &record);
    EXPECT_EQ(list.Children.Count(), 0);
    EXPECT_EQ(detached->Parent(), nullptr);
}

// Assign also copies the tag, so the copy ends up tagged "Source" and its children write the same
// project text as the source's.
TEST(Elements, AssignCopiesTagsValuesAndChildren)
{
    TMetaDGroup group;
    auto &source = section(group, "Source");
    item(source.Children, "Title", "x");
    memo(source.Children, "Abstract", {"one", "two"});

    auto &copy = section(group, "Other");
    copy.Assign(source);
    EXPECT_EQ(projectText(copy.Children),
              projectText(source.Children));
    EXPECT_EQ(copy.TagName, "Source");
}

} // namespace
} // namespace tarnwick
