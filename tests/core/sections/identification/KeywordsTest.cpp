/*
 * Tests the keywords dialog element that the subtree harness hangs below a role section. Text is
 * read in, and the kinds and their thesauri are inspected through the element's child sections by
 * fixed positions. The text is then written back with project() and build(). The helpers assume a
 * thesaurus record holds its name item at child 0 and its keyword list at child 1. The tests cover
 * the one-kind-line-per-thesaurus form, reading a shared kind line, unnamed thesauri, dropping of
 * empty thesauri, fill states and the dialog's kind trees.
 */
#include "SubtreeHarness.h"
#include "sections/identification/Keywords.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using Keywords = SubtreeHarness<TKeywordsDlg>;

// Each thesaurus of a kind as "name: word, word".
std::vector<std::string> thesauriOf(TMetaSection &kind)
{
    std::vector<std::string> thesauri;
    for (const auto &record : kind.Children) {
        auto &thesaurus = static_cast<TMetaSection &>(*record);
        // The name item comes first, then a colon, so an unnamed thesaurus gives a text that
        // starts with the colon, as in ": Soils".
        std::string text = static_cast<TMetaItem &>(*thesaurus.Children.Items(0)).Value + ":";
        // Each keyword adds its own leading space, so a thesaurus without keywords ends right at
        // the colon, and "None" with Soils and Geology gives "None: Soils Geology".
        for (const auto &word : static_cast<TMetaSection &>(*thesaurus.Children.Items(1)).Children)
            text += " " + static_cast<TMetaItem &>(*word).Value;
        thesauri.push_back(text);
    }
    return thesauri;
}

// Kinds are reached by child position, and index 0 is the Theme kind, as the expectations on the
// Theme thesauri show.
TMetaSection &kindOf(Keywords &keywords, int index)
{
    return static_cast<TMetaSection &>(*keywords.element.Children.Items(index));
}

// Canonical written form: each thesaurus gets its own kind header line, one TAB below Keywords,
// with the thesaurus and keyword items one TAB deeper still.
const std::string standardForm = crlf({
    "Test_Information:",
    "\tRole:",
    "\t\tKeywords:",
    "\t\t\tTheme:",
    "\t\t\t\tTheme_Keyword_Thesaurus: None",
    "\t\t\t\tTheme_Keyword: Soils",
    "\t\t\t\tTheme_Keyword: Geology",
    "\t\t\tTheme:",
    "\t\t\t\tTheme_Keyword_Thesaurus: Tri - Service Spatial Data Standard",
    "\t\t\t\tTheme_Keyword: Transportation",
    "\t\t\tPlace:",
    "\t\t\t\tPlace_Keyword_Thesaurus: Geographic Names Information System",
    "\t\t\t\tPlace_Keyword: Colorado",
});

// Every thesaurus here has a name and keywords, so nothing is dropped and both the project and the
// build writers reproduce the input byte for byte.
TEST(Keywords, EachThesaurusStandsBelowAKindLineOfItsOwn)
{
    Keywords keywords(standardForm);
    EXPECT_EQ(thesauriOf(kindOf(keywords, 0)),
              (std::vector<std::string>{"None: Soils Geology", "Tri - Service Spatial Data Standard: Transportation"}));
    EXPECT_EQ(keywords.project(), standardForm);
    EXPECT_EQ(keywords.build(), standardForm);
}

// All Theme thesauri share one unindented Theme: line; projection splits them under repeated kind
// lines and indents them into standardForm.
TEST(Keywords, OneKindLineOverSeveralThesauriIsReadToo)
{
    Keywords keywords(crlf({"Role:", "Keywords:", "Theme:", "Theme_Keyword_Thesaurus: None", "Theme_Keyword: Soils",
                            "Theme_Keyword: Geology", "Theme_Keyword_Thesaurus: Tri - Service Spatial Data Standard",
                            "Theme_Keyword: Transportation", "Place:",
                            "Place_Keyword_Thesaurus: Geographic Names Information System",
                            "Place_Keyword: Colorado"}));
    EXPECT_EQ(keywords.project(), standardForm);
}

// A keyword read before any thesaurus line of its group starts a thesaurus with an empty name, so
// the three Theme groups give three thesauri and project back unchanged.
TEST(Keywords, KeywordBeforeAnyThesaurusOfItsGroupKeepsAnEmptyThesaurus)
{
    const auto text = crlf({
        "Test_Information:",
        "\tRole:",
        "\t\tKeywords:",
        "\t\t\tTheme:",
        "\t\t\t\tTheme_Keyword: Soils",
        "\t\t\tTheme:",
        "\t\t\t\tTheme_Keyword_Thesaurus: None",
        "\t\t\t\tTheme_Keyword: Geology",
        "\t\t\tTheme:",
        "\t\t\t\tTheme_Keyword: Climate",
    });
    Keywords keywords(text);
    EXPECT_EQ(thesauriOf(kindOf(keywords, 0)), (std::vector<std::string>{": Soils", "None: Geology", ": Climate"}));
    EXPECT_EQ(keywords.project(), text);
    // Each thesaurus has a keyword, but two lack a name, which keeps the element partial.
    EXPECT_EQ(keywords.element.FillState, fsPartial) << "a theme thesaurus needs its name";
}

// A nameless Theme thesaurus with no keywords would be written as a bare Theme: line. It is
// dropped on projection, so reading the saved text again projects to the same text.
TEST(Keywords, AThesaurusWithoutNameOrKeywordsIsLeftOutSoThatSavingIsStable)
{
    Keywords keywords(crlf({"Role:", "Keywords:", "Theme:", "Theme_Keyword_Thesaurus:", "Place:",
                            "Place_Keyword_Thesaurus: Geographic Names Information System",
                            "Place_Keyword: Colorado"}));
    const auto saved = keywords.project();
    EXPECT_EQ(saved.find("Theme:"), std::string::npos) << saved;
    EXPECT_EQ(Keywords(saved).project(), saved);
}

// One fill-state case: name labels the generated test, and lines are appended below unindented
// Role: and Keywords: lines.
struct KeywordsCase {
    const char *name;
    std::string lines;
    TFillState expected;
};

class KeywordsFillState : public ::testing::TestWithParam<KeywordsCase> {};

TEST_P(KeywordsFillState, FollowTheThemeKind)
{
    EXPECT_EQ(Keywords("Role:\r\nKeywords:\r\n" + GetParam().lines).element.FillState, GetParam().expected);
}

// The cases show that the element's fill state follows the Theme kind: Place alone stays partial,
// and an incomplete Place thesaurus does not lower a complete Theme.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeywordsFillState,
    ::testing::Values(
        KeywordsCase{"Nothing", "", fsEmpty},
        KeywordsCase{"Theme", crlf({"Theme_Keyword_Thesaurus: None", "Theme_Keyword: Soils"}), fsComplete},
        KeywordsCase{"ThemeThesaurusWithoutKeyword", crlf({"Theme_Keyword_Thesaurus: None"}), fsPartial},
        KeywordsCase{"PlaceOnly", crlf({"Place_Keyword_Thesaurus: GNIS", "Place_Keyword: Colorado"}), fsPartial},
        KeywordsCase{"ThemeBesidePlaceWithoutKeyword",
                     crlf({"Theme_Keyword_Thesaurus: None", "Theme_Keyword: Soils", "Place_Keyword_Thesaurus: GNIS"}),
                     fsComplete}),
    [](const auto &info) { return std::string(info.param.name); });

// A default-built dialog with no text read still exposes each kind tree by its control name and
// tag.
TEST(Keywords, KindsAreEditedAsTwoLevelTrees)
{
    TKeywordsDlg keywords;
    EXPECT_EQ(keywords.FormClass, "TFrmKeyWords");
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"trVTheme", "Theme"}, {"trVPlace", "Place"}, {"trVStratum", "Stratum"}, {"trVTemp", "Temporal"}};
    for (const auto &[control, tag] : kinds) {
        auto *kind = dynamic_cast<TMetaSection *>(keywords.FindByName(control));
        ASSERT_NE(kind, nullptr) << control;
        EXPECT_EQ(kind->TagName, tag);
        EXPECT_EQ(kind->TreeLevels, 2);
        // AddRecord on a kind gives a thesaurus record whose child 1 is the keyword list, and
        // adding to that list makes an item tagged with the kind's tag plus "_Keyword", for
        // example "Theme_Keyword".
        auto *record = dynamic_cast<TMetaSection *>(kind->AddRecord());
        ASSERT_NE(record, nullptr);
        auto *words = static_cast<TMetaSection *>(record->Children.Items(1));
        EXPECT_EQ(words->AddRecord()->TagName, tag + "_Keyword");
    }
}

} // namespace
} // namespace tarnwick
