/*
 * Checks the table of standard elements against a tab-separated file in the source tree, and that
 * every tag of the project's element tree has an entry in it. Also checks that lookups by tag and
 * by short name land on the same entry, and the rules that order element numbers such as "1.12.2"
 * and tell which number lies directly below another. Each test stands alone; only the tree test
 * opens a record, and it checks the default tree first.
 */
#include "XmlTestSupport.h"
#include "model/MetaSection.h"
#include "xml/StandardElements.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnwick {
namespace {

using namespace testing;

TEST(StandardElements, TableIsTheStandardsListOfElements)
{
    // Four parent_path steps climb from tests/core/xml/StandardElementsTest.cpp to the folder that
    // holds both tests and src.
    std::istringstream rows(readBytes(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
                                          .parent_path()
                                      / "src/core/xml/short-names.tsv"));
    std::string row;
    // The first row is read and dropped, so it is compared with no element.
    std::getline(rows, row);
    std::size_t index = 0;
    const auto table = standardElements();
    while (std::getline(rows, row)) {
        // ASSERT rather than EXPECT, so a file with more rows than the table stops the loop before
        // table[index] runs past the end.
        ASSERT_LT(index, table.size());
        const auto &element = table[index++];
        EXPECT_EQ(row, std::string(element.Number) + "\t" + std::string(element.Tag) + "\t"
                           + std::string(element.ShortName));
    }
    // Together with the next line, the file and the table must hold the same rows in the same
    // order, and the count is pinned at 341, so a row added to both still fails here.
    EXPECT_EQ(index, table.size());
    EXPECT_EQ(table.size(), 341u);
}

// Walks sections recursively; an element with an empty tag name is not looked up, but its children
// are still walked if it is a section.
void expectEveryTagKnown(const TMetaDGroup &elements)
{
    for (const auto &element : elements) {
        if (!element->TagName.empty()) {
            const auto *standard = standardElementByTag(element->TagName);
            ASSERT_NE(standard, nullptr) << element->TagName;
            // Import writes the tag the tree reads.
            EXPECT_EQ(textTagOf(*standard), element->TagName);
        }
        if (const auto *section = dynamic_cast<const TMetaSection *>(element.get()))
            expectEveryTagKnown(section->Children);
    }
}

TEST(StandardElements, EveryTagOfTheElementTreeHasAShortName)
{
    Project project;
    expectEveryTagKnown(project.Sections());
    // The default tree is checked before and after opening the complete record, so elements that
    // reading a record fills in are checked as well.
    ASSERT_TRUE(project.Open(xmlTestData("complete-record.met").string()));
    expectEveryTagKnown(project.Sections());
}

TEST(StandardElements, LookupTakesBothSpellingsAndShortNames)
{
    struct Case {
        std::string_view tag;
        std::string_view shortName;
        std::string_view textTag;
    };
    // In each case the tag lookup gives the short name, the short-name lookup returns the very
    // same entry, and textTagOf gives the spelling the text form uses:
    // "Universal_Transverse_Mercator_(UTM)" finds the same entry as the shorter spelling and
    // writes the shorter one.
    for (const auto &[tag, shortName, textTag] : {
             Case{"West_Bounding_Coordinate", "westbc", "West_Bounding_Coordinate"},
             Case{"Universal_Transverse_Mercator", "utm", "Universal_Transverse_Mercator"},
             Case{"Universal_Transverse_Mercator_(UTM)", "utm", "Universal_Transverse_Mercator"},
             Case{"Straight-Vertical_Longitude_from_Pole", "svlong", "Straight-Vertical_Longitude_from_Pole"},
             Case{"State_Plane_Coordinate_System", "spcs", "State_Plane_Coordinate_System"},
             Case{"Universal_Polar_Stereographic", "ups", "Universal_Polar_Stereographic"},
         }) {
        const auto *byTag = standardElementByTag(tag);
        ASSERT_NE(byTag, nullptr) << tag;
        EXPECT_EQ(byTag->ShortName, shortName);
        EXPECT_EQ(standardElementByShortName(shortName), byTag);
        EXPECT_EQ(textTagOf(*byTag), textTag);
    }
    // Names outside the table give nullptr from both lookups rather than a near match.
    EXPECT_EQ(standardElementByTag("Source"), nullptr);
    EXPECT_EQ(standardElementByShortName("taxonomy"), nullptr);
}

TEST(StandardElements, NumbersOrderPartByPart)
{
    struct Case {
        std::string_view left, right;
        bool precedes;
    };
    for (const auto &[left, right, precedes] : {
             // Parts compare as numbers, not text: "1.9" precedes "1.10" because 9 < 10, a number
             // precedes its own extension ("1.12" before "1.12.1"), the empty number precedes "1",
             // and a number does not precede itself.
             Case{"1.9", "1.10", true}, Case{"1.10", "1.9", false}, Case{"1.12.1", "1.12.3", true},
             Case{"1.12", "1.12.1", true}, Case{"1.12.1", "1.12", false}, Case{"", "1", true},
             Case{"7", "7", false}, Case{"4.1.2.1.23.10", "4.1.2.1.23.9", false},
         })
        EXPECT_EQ(precedesInStandard(left, right), precedes) << left << " " << right;
}

TEST(StandardElements, NumberedDirectlyBelowLeavesOutReusedElements)
{
    struct Case {
        std::string_view child, parent;
        bool below;
    };
    for (const auto &[child, parent, below] : {
             Case{"1.12.2", "1.12", true}, Case{"1.12.2.1", "1.12", false}, Case{"1.120", "1.12", false},
             Case{"8", "1.1", false}, Case{"1", "0", true}, Case{"7", "0", true}, Case{"8", "0", false},
         })
        EXPECT_EQ(numberedDirectlyBelow(child, parent), below) << child << " " << parent;
}

} // namespace
} // namespace tarnwick
