/*
 * Tests the tables that tie the projection and grid system list entries to elements of the map
 * projection and grid coordinate system sections. Each entry names a child index. That child is
 * either a projection section whose parameter children match the entry's layout, or a free-text
 * definition found by control name. The tests also cover name lookup, parameter descriptions, and
 * the indexing of standard parallels by read order.
 */
#include "sections/reference/GridCoordinateSystem.h"
#include "sections/reference/MapProjection.h"
#include "sections/reference/ProjectionTable.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Throws instead of returning null, so a missing child fails the test with its index in the
// message rather than dereferencing a null pointer.
TMetaDObject &checkedChild(TMetaSection &section, int index)
{
    auto *child = section.Children.Items(index);
    if (!child)
        throw std::runtime_error("no child " + std::to_string(index));
    return *child;
}

// Each entry names the element that holds it: a projection section with
// the layout's tag, or the memo of a definition in free text.
void expectEntryHeldBy(const ProjectionEntry &entry, TMetaSection &section)
{
    auto &held = checkedChild(section, entry.child);
    // An entry with a layout is a projection section. One without a layout is a free-text
    // definition, identified by its control name.
    if (entry.layout) {
        EXPECT_EQ(held.TagName, entry.layout->tagName) << entry.listName;
        auto &projection = static_cast<TMetaSection &>(held);
        // The ASSERT returns from this helper on a count mismatch, so the loop below never asks
        // for a child past the end.
        ASSERT_EQ(projection.Children.Count(), static_cast<int>(entry.layout->parameters.size())) << entry.listName;
        int index = 0;
        for (const auto &parameter : entry.layout->parameters) {
            // Every parameter class in a layout must have a description. describeParameter returns
            // null for classes it does not describe.
            EXPECT_NE(describeParameter(parameter.elementClass), nullptr) << entry.listName << " " << index;
            EXPECT_EQ(checkedChild(projection, index).ClassType(), parameter.elementClass) << entry.listName;
            ++index;
        }
    } else {
        EXPECT_EQ(held.ControlName, entry.definitionControl) << entry.listName;
    }
}

TEST(ProjectionTable, MapProjectionEntriesAreTheChildrenOfTheMapProjectionInListOrder)
{
    TMapProjectionDlg mapProjection;
    ASSERT_EQ(mapProjections().size(), 22u);
    // Entries take consecutive children from index 1, so the 22 entries occupy children 1 to 22 in
    // list order.
    int expectedChild = 1;
    for (const auto &entry : mapProjections()) {
        EXPECT_EQ(entry.child, expectedChild++);
        expectEntryHeldBy(entry, mapProjection);
    }
    // The list name keeps the "Lansat" spelling while the page title reads "Landsat". The lookup
    // test below accepts either spelling.
    EXPECT_EQ(mapProjections()[17].listName, "Space Oblique Mercator (Lansat)");
    EXPECT_EQ(mapProjections()[17].pageTitle, "Space Oblique Mercator (Landsat)");
}

TEST(ProjectionTable, GridSystemEntriesNameTheirSystemZoneAndProjections)
{
    TGridCoordinateSystemDlg gridSystem;
    ASSERT_EQ(gridSystems().size(), 6u);
    for (const auto &entry : gridSystems()) {
        auto &system = checkedChild(gridSystem, entry.child);
        // A system without a definition control is a section whose child 0 is the zone, followed
        // by one child per projection. That gives 1 plus the number of projections children.
        if (entry.definitionControl.empty()) {
            auto &systemSection = static_cast<TMetaSection &>(system);
            EXPECT_EQ(checkedChild(systemSection, 0).ControlName, entry.zoneControl) << entry.listName;
            EXPECT_EQ(systemSection.Children.Count(), 1 + static_cast<int>(entry.projections.size()));
            // A system offers a projection list only when it has more than one projection.
            EXPECT_EQ(entry.projections.size() > 1, !entry.projectionList.empty()) << entry.listName;
            for (const auto &projection : entry.projections)
                expectEntryHeldBy(projection, systemSection);
        } else {
            EXPECT_EQ(system.ControlName, entry.definitionControl);
            EXPECT_TRUE(entry.projections.empty());
        }
    }
    // Both state plane systems are the one state plane element.
    EXPECT_EQ(gridSystems()[2].child, gridSystems()[3].child);
}

// Lookup trims and ignores letter case, but underscores do not match blanks and a prefix does not
// match. Empty and blank names find nothing.
TEST(ProjectionTable, StoredNamesAreMatchedTrimmedIgnoringCaseAndLandsatEitherWay)
{
    struct Case {
        const char *stored;
        const char *expectedEntry; // null: no entry
    };
    const Case cases[]{
        {"Lambert Conformal Conic", "Lambert Conformal Conic"},
        {"  lambert conformal CONIC\t", "Lambert Conformal Conic"},
        {"Space Oblique Mercator (Landsat)", "Space Oblique Mercator (Lansat)"},
        {"space oblique mercator (lansat)", "Space Oblique Mercator (Lansat)"},
        {"Lambert_Conformal_Conic", nullptr},
        {"Lambert Conformal", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const auto &c : cases) {
        const auto *found = findProjection(mapProjections(), c.stored);
        if (c.expectedEntry) {
            ASSERT_NE(found, nullptr) << c.stored;
            EXPECT_EQ(found->listName, c.expectedEntry);
        } else {
            EXPECT_EQ(found, nullptr) << c.stored;
        }
    }
    ASSERT_NE(findGridSystem(" state plane coordinate system 1983"), nullptr);
    EXPECT_EQ(findGridSystem(" state plane coordinate system 1983")->listName, "State Plane Coordinate System 1983");
    // The "Other Grid System" entry holds child 5 of the grid section.
    EXPECT_EQ(findGridSystem("Other Grid System")->child, 5);
    EXPECT_EQ(findGridSystem("UTM"), nullptr);
}

TEST(ProjectionTable, CoordinateParametersAreLatitudesOrLongitudes)
{
    EXPECT_EQ(describeParameter(parameter::centralMeridian)->coordinate, CoordinateKind::Longitude);
    EXPECT_EQ(describeParameter(parameter::poleLongitude)->coordinate, CoordinateKind::Longitude);
    EXPECT_EQ(describeParameter(parameter::originLatitude)->coordinate, CoordinateKind::Latitude);
    EXPECT_EQ(describeParameter(parameter::centerLatitude)->coordinate, CoordinateKind::Latitude);
    EXPECT_EQ(describeParameter(parameter::standardParallel)->coordinate, CoordinateKind::None);
    EXPECT_EQ(describeParameter(parameter::falseEasting)->caption, "False Easting");
    // A UTM zone item is not a projection parameter, so it has no description.
    EXPECT_EQ(describeParameter(metaClassOf<TUTMZoneItem>), nullptr);
}

// parallel(r) returns the r-th parallel in read order, and it is the same object as child r of the
// section.
TEST(StandardParallels, ParallelRIsTheRthParallelRead)
{
    TStandardParallelssection parallels;
    parallels.FindByLine("Standard_Parallel: 29.5");
    parallels.FindByLine("Standard_Parallel: 45.5");
    EXPECT_EQ(parallels.parallel(0).Value, "29.5");
    EXPECT_EQ(parallels.parallel(1).Value, "45.5");
    EXPECT_EQ(&parallels.parallel(1), parallels.Children.Items(1));
}

} // namespace
} // namespace tarnwick
