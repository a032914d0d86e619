/*
 * Checks how an attribute's domain record holds its four kinds: which kinds a read line creates
 * and switches on, how choosing a kind switches the others off and whether it empties them, which
 * kind decides the fill state, and what the project and metadata writers emit. Each test builds an
 * EntityProject, either fresh or from text cut from the shared fixture by attributeWith. It
 * reaches the record through domain(description, attribute, record) and inspects it with the kind,
 * item and activeFlags helpers. Tests that compare written text call UpdateFillStates first,
 * because the metadata text carries only parts that count as complete.
 */
#include "EntityAndAttributeFixture.h"
#include "EntityTestProject.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// The values are cast straight to DomainKind and also used as indexes into four-entry flag
// vectors. The order Enumerated 0, Range 1, Codeset 2, Unrepresentable 3 must therefore match
// DomainKind's numbering.
enum Kind { Enumerated, Range, Codeset, Unrepresentable };

// The fixture up to its first domain, an entity type and an attribute that
// lack nothing else, followed by the given domain lines.
std::string attributeWith(std::initializer_list<IndentedLine> domainLines)
{
    std::string text;
    for (const auto &line : entityFixtureLines()) {
        // line.text is a const char *, so wrapping it in string_view compares characters rather
        // than pointers. The loop stops at the first domain heading, which belongs to the SURFACE
        // attribute of Roads, so the text keeps the section heading, one description, its entity
        // type and that attribute's label, definition and source.
        if (std::string_view(line.text) == "Attribute_Domain_Values:")
            break;
        text += indentedLine(line.depth, line.text);
    }
    // The caller's lines follow at the depths they give, normally a depth 3
    // Attribute_Domain_Values heading with its kind at depth 4. An empty list leaves the attribute
    // with no domain lines at all.
    return text + indented(domainLines);
}

TMetaDObject &kind(TAttributeDomainValuesDlgSection &domain, Kind kind)
{
    // The cast keeps the number, so each Kind names the DomainKind with the same value.
    return domain.kind(static_cast<DomainKind>(kind));
}

TMetaItem &item(TMetaDObject &element, std::string_view controlName)
{
    // The control found by name is cast without a check, so the name must exist under element and
    // must belong to an item.
    return static_cast<TMetaItem &>(*element.FindByName(controlName));
}

std::vector<bool> activeFlags(TAttributeDomainValuesDlgSection &domain)
{
    // Reads Active of the four kinds in Kind order, so index i of the result is the flag of Kind
    // value i.
    std::vector<bool> flags;
    for (const auto each : {Enumerated, Range, Codeset, Unrepresentable})
        flags.push_back(kind(domain, each).Active);
    return flags;
}

// Chooses a kind as the domain sheet's OK does.
void choose(TAttributeDomainValuesDlgSection &domain, Kind chosen)
{
    // Clears every child first so that exactly one kind ends Active. Unlike chooseKind, it leaves
    // the values of every kind in place.
    for (const auto &kind : domain.Children)
        kind->Active = false;
    kind(domain, chosen).Active = true;
}

// A fresh record starts with no children and no chosen kind. Once the four kinds have been looked
// up, none of them is Active and chosenKind falls back to Unrepresentable, while the record's fill
// state stays empty.
TEST(AttributeDomain, NewDomainRecordHasNoActiveKind)
{
    EntityProject fresh;
    auto &domain = fresh.domain(0, 0, 0);
    EXPECT_EQ(domain.Children.Count(), 0);
    EXPECT_EQ(domain.chosenKind(), nullptr);
    EXPECT_EQ(activeFlags(domain), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(domain.chosenKind(), &kind(domain, Unrepresentable));
    EXPECT_EQ(domain.FillState, fsEmpty);
}

TEST(AttributeDomain, ReadingAKindActivatesThatKindOnly)
{
    // Each case reads one kind line under its own heading. Only the unrepresentable line carries a
    // value on the same line, since that kind is a single item.
    const std::vector<std::pair<std::string_view, Kind>> cases{
        {"Enumerated_Domain:", Enumerated},
        {"Range_Domain:", Range},
        {"Codeset_Domain:", Codeset},
        {"Unrepresentable_Domain: Free text", Unrepresentable},
    };
    for (const auto &[line, expected] : cases) {
        EntityProject opened(attributeWith({{3, "Attribute_Domain_Values:"}, {4, line}}));
        auto &domain = opened.domain(0, 0, 0);
        // Reading one kind creates that kind's element alone, so the record has a single child.
        EXPECT_EQ(domain.Children.Count(), 1) << line;
        std::vector<bool> flags(4, false);
        // This relies on the Kind values running 0 to 3.
        flags[expected] = true;
        EXPECT_EQ(activeFlags(domain), flags) << line;
        EXPECT_EQ(domain.chosenKind(), &kind(domain, expected)) << line;
    }
}

TEST(AttributeDomain, UnrepresentableValueReplacesWhatTheItemHeld)
{
    EntityProject opened;
    auto &domain = opened.domain(0, 0, 0);
    // The Unrepresentable kind is a single item, so its element can be cast and given a Value
    // directly.
    auto &unrepresentable = static_cast<TMetaItem &>(kind(domain, Unrepresentable));
    unrepresentable.Value = "old";
    // The item stays open, so that a description wrapped onto the lines below joins it.
    EXPECT_EQ(domain.FindByLine("Unrepresentable_Domain: Free text"), &unrepresentable);
    // The line's value must overwrite "old" rather than be appended to it.
    EXPECT_EQ(unrepresentable.Value, "Free text");
}

TEST(AttributeDomain, OnlyTheChosenKindIsWrittenAndAnAbandonedOneDoesNotComeBack)
{
    EntityProject opened(attributeWith({{3, "Attribute_Domain_Values:"}, {4, "Unrepresentable_Domain: Free text"}}));
    auto &domain = opened.domain(0, 0, 0);
    // createEveryKind gives each kind an element, so items of kinds other than the one read can be
    // filled.
    domain.createEveryKind();
    item(domain, "EdtEnumeratedDomainValue").Value = "P";
    item(domain, "EdtCodesetName").Value = "FIPS 6-4 county codes";
    item(domain, "EdtCodesetSource").Value = "National Institute of Standards and Technology";
    // choose only switches Active, so the typed enumerated value stays while Codeset becomes the
    // one kind written.
    choose(domain, Codeset);
    // Fill states are refreshed before writing, since the metadata text carries only complete
    // parts.
    opened.project.UpdateFillStates();

    const auto codeset = indented({{3, "Attribute_Domain_Values:"},
                                   {4, "Codeset_Domain:"},
                                   {5, "Codeset_Name: FIPS 6-4 county codes"},
                                   {5, "Codeset_Source: National Institute of Standards and Technology"}});
    // Both writers must give the codeset block and must omit both the unrepresentable kind that
    // was read and the enumerated value typed in.
    for (const auto &written : {opened.projectText(), opened.metadataText()}) {
        EXPECT_NE(written.find(codeset), std::string::npos) << written;
        EXPECT_EQ(written.find("Unrepresentable_Domain"), std::string::npos) << written;
        EXPECT_EQ(written.find("Enumerated_Domain"), std::string::npos) << written;
    }
    // The values stay in the elements for the sheet.
    EXPECT_EQ(item(domain, "EdtEnumeratedDomainValue").Value, "P");

    // Reading the saved project back creates only the codeset element, so the abandoned kinds are
    // gone after the round trip.
    EntityProject reopened(opened.projectText());
    auto &read = reopened.domain(0, 0, 0);
    ASSERT_EQ(read.Children.Count(), 1);
    EXPECT_EQ(read.Children.Items(0), &kind(read, Codeset));
    EXPECT_TRUE(kind(read, Codeset).Active);
}

TEST(AttributeDomain, UnrepresentableValueStandsInWhenNoSectionKindIsChosen)
{
    EntityProject opened(attributeWith({{3, "Attribute_Domain_Values:"}, {4, "Unrepresentable_Domain: Free text"}}));
    auto &domain = opened.domain(0, 0, 0);
    // The sheet saved with no kind selected switches every kind off.
    for (const auto &kind : domain.Children)
        kind->Active = false;
    opened.project.UpdateFillStates();

    // No kind is Active, yet the unrepresentable value read from the file makes both the record
    // and its attribute complete.
    EXPECT_EQ(domain.FillState, fsComplete);
    EXPECT_EQ(opened.attribute(0, 0).FillState, fsComplete);
    // Counted as complete, so the build writes it rather than an empty heading.
    EXPECT_NE(opened.metadataText().find(indented({{3, "Attribute_Domain_Values:"},
                                                   {4, "Unrepresentable_Domain: Free text"}})),
              std::string::npos);
}

TEST(AttributeDomain, FillStateFollowsTheChosenKind)
{
    struct Case {
        Kind chosen;
        std::vector<std::pair<std::string_view, std::string>> values;
        TFillState expected;
    };
    // Worked cases follow. An enumerated value and definition without a definition source give
    // fsPartial. A range with minimum 1 and maximum 8 gives fsComplete. The same range values
    // under a chosen Codeset count for nothing, and an unrepresentable value of two spaces counts
    // as empty.
    const std::vector<Case> cases{
        {Enumerated, {{"EdtEnumeratedDomainValue", "P"}, {"EdtEnumeratedDomainValueDefinition", "Paved"}}, fsPartial},
        {Range, {{"EdtRangeDomainMinimum", "1"}, {"EdtRangeDomainMaximum", "8"}}, fsComplete},
        // Values of another kind do not count.
        {Codeset, {{"EdtRangeDomainMinimum", "1"}, {"EdtRangeDomainMaximum", "8"}}, fsEmpty},
        {Unrepresentable, {{"EdtUnrepresentableDomain", "  "}}, fsEmpty},
        {Unrepresentable, {{"EdtUnrepresentableDomain", "Free text"}}, fsComplete},
    };
    for (const auto &[chosen, values, expected] : cases) {
        EntityProject fresh;
        auto &domain = fresh.domain(0, 0, 0);
        domain.createEveryKind();
        choose(domain, chosen);
        for (const auto &[name, value] : values)
            item(domain, name).Value = value;
        // UpdateFillState returns true only when the record ends fsComplete, which the comparison
        // with expected checks for every case.
        EXPECT_EQ(domain.UpdateFillState(), expected == fsComplete) << chosen;
        EXPECT_EQ(domain.FillState, expected) << chosen;
    }
}

TEST(AttributeDomain, TheActiveKindIsNoneUntilOneIsChosenOrRead)
{
    EntityProject fresh;
    // activeKind reports only an Active kind. With every kind off it gives null, as the no-kind
    // test below shows, whereas chosenKind falls back to Unrepresentable.
    EXPECT_EQ(fresh.domain(0, 0, 0).activeKind(), nullptr);
    const std::vector<std::pair<std::string_view, Kind>> cases{
        {"Range_Domain:", Range},
        {"Unrepresentable_Domain: Free text", Unrepresentable},
    };
    for (const auto &[line, expected] : cases) {
        EntityProject opened(attributeWith({{3, "Attribute_Domain_Values:"}, {4, line}}));
        auto &domain = opened.domain(0, 0, 0);
        EXPECT_EQ(domain.activeKind(), &kind(domain, expected)) << line;
    }
}

// Every kind holds a value before the choice; the chosen one keeps its value
// and is the only active kind, the abandoned ones are emptied.
TEST(AttributeDomain, ChoosingAKindEmptiesTheOthers)
{
    const std::vector<std::pair<Kind, std::string_view>> values{{Enumerated, "EdtEnumeratedDomainValue"},
                                                                {Range, "EdtRangeDomainMaximum"},
                                                                {Codeset, "EdtCodesetName"},
                                                                {Unrepresentable, "EdtUnrepresentableDomain"}};
    for (const auto chosen : {Enumerated, Range, Codeset, Unrepresentable}) {
        EntityProject fresh;
        auto &domain = fresh.domain(0, 0, 0);
        domain.createEveryKind();
        for (const auto &[each, name] : values)
            item(domain, name).Value = "typed";
        // Unlike the local choose helper, chooseKind empties the values of every kind it switches
        // off.
        domain.chooseKind(&kind(domain, chosen));
        std::vector<bool> flags(4, false);
        flags[chosen] = true;
        EXPECT_EQ(activeFlags(domain), flags) << chosen;
        EXPECT_EQ(domain.activeKind(), &kind(domain, chosen)) << chosen;
        for (const auto &[each, name] : values)
            EXPECT_EQ(item(domain, name).Value, each == chosen ? "typed" : "") << chosen << " " << name;
    }
}

TEST(AttributeDomain, ChoosingNoKindSwitchesAllOffAndKeepsTheirValues)
{
    EntityProject opened(attributeWith({{3, "Attribute_Domain_Values:"}, {4, "Unrepresentable_Domain: Free text"}}));
    auto &domain = opened.domain(0, 0, 0);
    // A null choice switches all kinds off but empties none of them, so the value read from the
    // file stays.
    domain.chooseKind(nullptr);
    EXPECT_EQ(activeFlags(domain), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(domain.activeKind(), nullptr);
    EXPECT_EQ(item(domain, "EdtUnrepresentableDomain").Value, "Free text");
}

// The standard's 1998 edition lists several enumerated domains under one
// Attribute_Domain_Values: each becomes a record of its own, and the project
// keeps them under the one heading; the metadata file gives each its own.
TEST(AttributeDomain, KindsRepeatedUnderOneHeadingBecomeRecordsOfTheirOwn)
{
    const auto domainLines = indented({{3, "Attribute_Domain_Values:"},
                                      {4, "Enumerated_Domain:"},
                                      {5, "Enumerated_Domain_Value: P"},
                                      {5, "Enumerated_Domain_Value_Definition: Paved"},
                                      {5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
                                      {4, "Enumerated_Domain:"},
                                      {5, "Enumerated_Domain_Value: G"},
                                      {5, "Enumerated_Domain_Value_Definition: Gravel"},
                                      {5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
                                      {4, "Range_Domain:"},
                                      {5, "Range_Domain_Minimum: 1"},
                                      {5, "Range_Domain_Maximum: 8"}});
    // attributeWith({}) ends the attribute right before the domain heading, so domainLines
    // supplies the only domain lines.
    EntityProject opened(attributeWith({}) + domainLines);
    auto &domains = opened.attribute(0, 0).domainValues();
    // Two enumerated kinds and one range kind give three records.
    ASSERT_EQ(domains.Children.Count(), 3);
    EXPECT_EQ(item(opened.domain(0, 0, 1), "EdtEnumeratedDomainValue").Value, "G");
    EXPECT_EQ(opened.domain(0, 0, 2).chosenKind(), &kind(opened.domain(0, 0, 2), Range));
    // Tree nodes of the records are numbered from 1 in reading order.
    EXPECT_EQ(childTexts(*domains.TreeNode), (std::vector<std::string>{"Attribute Domain Values 1",
                                                                     "Attribute Domain Values 2",
                                                                     "Attribute Domain Values 3"}));
    // The project text keeps all three kinds under the single heading, exactly as read.
    EXPECT_NE(opened.projectText().find(domainLines), std::string::npos) << opened.projectText();
    // In the metadata text, the first record ends with its definition source and the second opens
    // with a heading of its own.
    EXPECT_NE(opened.metadataText().find(indented({{5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
                                                   {3, "Attribute_Domain_Values:"},
                                                   {4, "Enumerated_Domain:"},
                                                   {5, "Enumerated_Domain_Value: G"}})),
              std::string::npos);
}

TEST(AttributeDomain, KindWithoutHeadingFillsTheFirstDomainRecord)
{
    // Codeset_Domain sits at depth 3, directly under the attribute, with no heading above it.
    EntityProject opened(attributeWith({{3, "Codeset_Domain:"}, {4, "Codeset_Name: FIPS 6-4 county codes"}}));
    // The kind lands in the record the attribute already had, so no second record appears.
    ASSERT_EQ(opened.attribute(0, 0).domainValues().Children.Count(), 1);
    EXPECT_EQ(item(opened.domain(0, 0, 0), "EdtCodesetName").Value, "FIPS 6-4 county codes");
}

} // namespace
} // namespace tarnwick
