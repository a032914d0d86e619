/*
 * Checks how fill states travel up the entity and attribute section: from records of entity types,
 * attributes, domains and overviews, through the lists that hold them, to the section above. The
 * helpers fill named controls with values that are enough on their own. The first test fills one
 * part per case, runs UpdateFillStates over the project and compares four states; the second
 * builds records by hand and calls UpdateFillState on the section directly. Together they show
 * that a list is complete once any one of its records is complete, and that one complete list
 * completes the section.
 */
#include "EntityTestProject.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

using namespace testing;

void set(TMetaDObject &below, std::string_view controlName, std::string value)
{
    // A memo item takes the value as its only line, and any other item takes it as Value. A name
    // that is not an item fails the test, and ASSERT returns before anything is written.
    auto *item = dynamic_cast<TMetaItem *>(below.FindByName(controlName));
    ASSERT_TRUE(item) << controlName;
    if (auto *memo = dynamic_cast<TMetaMemoItem *>(item))
        memo->Lines = {std::move(value)};
    else
        item->Value = std::move(value);
}

void fillEntityType(TMetaDObject &description)
{
    set(description, "EdtEntityTypeLabel", "Roads");
    set(description, "EdtEntityTypeDefinition", "Centre lines of public roads");
    set(description, "EdtEntityTypeDefinitionSource", "Producer defined");
}

// Leaves the domain untouched, so the attribute stays fsPartial until fillRangeDomain is also
// called.
void fillAttributeWithoutDomain(TAttributeRecordSection &attribute)
{
    set(attribute, "EdtAttributeLabel", "LANES");
    set(attribute, "MemAttributeDefinition", "Number of traffic lanes");
    set(attribute, "EdtAttributeDefinitionSource", "Producer defined");
}

void fillRangeDomain(TAttributeDomainValuesDlgSection &domain)
{
    // Range has to be switched on as well as filled, because values of a kind that is not chosen
    // do not count.
    domain.kind(DomainKind::Range).Active = true;
    set(domain, "EdtRangeDomainMinimum", "1");
    set(domain, "EdtRangeDomainMaximum", "8");
}

// Expected states of, in order, the section, the first detailed description, its first attribute
// and the overview record.
struct Expected {
    TFillState section;
    TFillState description;
    TFillState attribute;
    TFillState overview;
};

TEST(EntityAndAttributeFillState, RecordsAndTheSectionFollowTheirRequiredParts)
{
    struct Case {
        const char *name;
        std::function<void(EntityProject &)> fill;
        Expected expected;
    };
    // An attribute needs a domain: label, definition and source alone leave it fsPartial. Even a
    // complete attribute leaves its description fsPartial while the entity type is empty.
    const std::vector<Case> cases{
        {"new", [](EntityProject &) {}, {fsEmpty, fsEmpty, fsEmpty, fsEmpty}},
        {"entity type only, attributes do not block",
         [](EntityProject &p) { fillEntityType(p.detailedDescription(0)); },
         {fsComplete, fsComplete, fsEmpty, fsEmpty}},
        {"attribute without a domain",
         [](EntityProject &p) { fillAttributeWithoutDomain(p.attribute(0, 0)); },
         {fsPartial, fsPartial, fsPartial, fsEmpty}},
        {"attribute without units, resolution or frequency",
         [](EntityProject &p) {
             fillAttributeWithoutDomain(p.attribute(0, 0));
             fillRangeDomain(p.domain(0, 0, 0));
         },
         {fsPartial, fsPartial, fsComplete, fsEmpty}},
        {"overview text without a detail citation",
         [](EntityProject &p) { set(p.overviews(), "MemEntityandAttributeOverview", "Roads"); },
         {fsPartial, fsEmpty, fsEmpty, fsPartial}},
        {"overview with a detail citation",
         [](EntityProject &p) {
             set(p.overviews(), "MemEntityandAttributeOverview", "Roads");
             // The citation is added by reading a line; with it, the overview becomes complete
             // where its text alone left it fsPartial.
             p.overviews().FindByLine("Entity_and_Attribute_Detail_Citation: Road inventory");
         },
         {fsComplete, fsEmpty, fsEmpty, fsComplete}},
    };
    for (const auto &[name, fill, expected] : cases) {
        EntityProject project;
        fill(project);
        project.project.UpdateFillStates();
        EXPECT_EQ(project.section().FillState, expected.section) << name;
        EXPECT_EQ(project.detailedDescription(0).FillState, expected.description) << name;
        EXPECT_EQ(project.attribute(0, 0).FillState, expected.attribute) << name;
        EXPECT_EQ(project.overviews().FillState, expected.overview) << name;
    }
}

TEST(EntityAndAttributeFillState, OneCompleteRecordCompletesEachList)
{
    EntityProject project;
    auto &descriptions = project.detailedDescriptions();
    // A second description is added after the first, which gets only a label and so stays
    // fsPartial.
    auto &second = static_cast<TDetailedDescriptionRecordSection &>(*descriptions.AddRecord());
    set(project.detailedDescription(0), "EdtEntityTypeLabel", "Roads");
    fillEntityType(second);

    auto &attributes = second.attributes();
    auto &attribute = static_cast<TAttributeRecordSection &>(*attributes.AddRecord());
    fillAttributeWithoutDomain(attribute);
    auto &domains = attribute.domainValues();
    // A second domain record is added and filled, while the first stays empty.
    domains.AddRecord();
    fillRangeDomain(static_cast<TAttributeDomainValuesDlgSection &>(*domains.Children.Last()));

    // The section's update returns true because the section ends complete.
    EXPECT_TRUE(project.section().UpdateFillState());
    EXPECT_EQ(descriptions.FillState, fsComplete);
    EXPECT_EQ(project.detailedDescription(0).FillState, fsPartial);
    EXPECT_EQ(attributes.FillState, fsComplete);
    EXPECT_EQ(domains.FillState, fsComplete);
    // The empty first domain record stays fsEmpty, yet the list is complete through the second
    // record.
    EXPECT_EQ(domains.Children.Items(0)->FillState, fsEmpty);

    // An inactive list does not count, whatever its records hold.
    descriptions.Active = false;
    // Once the list is inactive, its update returns false and its FillState keeps the value from
    // the previous update.
    EXPECT_FALSE(descriptions.UpdateFillState());
    EXPECT_EQ(descriptions.FillState, fsComplete);
}

} // namespace
} // namespace tarnwick
