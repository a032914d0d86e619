/*
 * Tests the grid coordinate system sheet against the stored grid system element: values are put
 * straight into the element's sections, the sheet is opened, its shown pages and controls are
 * checked, OK is pressed and the project text is compared with the text from before. One
 * parametrised suite runs every grid system and projection pair from gridSystems(); the other
 * tests type values, switch systems back and forth, open an unknown name, and load oblique line
 * points.
 */
#include "ProjectionValues.h"
#include "ShownPages.h"
#include "sections/identification/SheetOnElement.h"
#include "sections/reference/FrmGridCoordinateSystem.h"
#include "sections/reference/GridCoordinateSystem.h"
#include "sections/reference/ProjectionTable.h"

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

class GridSystemSheet : public SheetOnElement<TGridCoordinateSystemDlg> {
protected:
    // Item 0 of the element holds the grid system name that selects the sheet's pages.
    TMetaItem &name() { return itemAt(section, 0); }
};

// One grid system entry with one of the projections it may be defined on.
struct GridCase {
    // Entry from gridSystems() whose name, child index, page title and projection list drive the
    // case.
    const GridSystemEntry *system;
    const ProjectionEntry *projection; // none for the other grid system
};

// Builds one case per projection of each system and one case with no projection for a system that
// lists none; a system with two projections gives two cases, one with none gives one.
std::vector<GridCase> everyGridCase()
{
    std::vector<GridCase> cases;
    for (const auto &system : gridSystems()) {
        if (system.projections.empty())
            cases.push_back({&system, nullptr});
        for (const auto &projection : system.projections)
            cases.push_back({&system, &projection});
    }
    return cases;
}

class EveryGridSystem : public GridSystemSheet, public ::testing::WithParamInterface<GridCase> {};

TEST_P(EveryGridSystem, RoundTripsItsZoneAndAllItsProjectionsParameters)
{
    const auto &[system, projection] = GetParam();
    name().Value = std::string(system->listName);
    int counter = 0;
    // With a projection, item 0 of the system's section receives the zone "17" and every value of
    // the projection's section is filled, so counter ends at the last number given.
    if (projection) {
        auto &systemSection = sectionAt(section, system->child);
        itemAt(systemSection, 0).Value = "17";
        fillEveryValue(sectionAt(systemSection, projection->child), counter);
    } else {
        // A system with no projection keeps its definition in a memo; counter is set to 1 so the
        // check below finds "Zones of 1".
        dynamic_cast<TMetaMemoItem &>(*section.Children.Items(system->child)).Lines = {"Zones of 1", "degree"};
        counter = 1;
    }
    // Taken before the sheet opens, so the comparison after OK shows whether the sheet changed
    // anything.
    const auto stored = projectText();

    auto &sheet = open<TFrmGridCoordinateSystem>();
    std::vector<std::string> expectedPages{"General", std::string(system->pageTitle)};
    // A projection page is only expected when the system has a projection list, and that list must
    // show the projection's own name.
    if (!system->projectionList.empty()) {
        expectedPages.push_back(std::string(projection->pageTitle));
        EXPECT_EQ(control<QComboBox>(sheet, std::string(system->projectionList).c_str()).currentText().toStdString(),
                  projection->listName);
    }
    EXPECT_EQ(shownPages(sheet), expectedPages);
    ok(sheet);

    EXPECT_EQ(projectText(), stored);
    // Proves the values were really filled and not empty both before and after.
    EXPECT_THAT(stored, HasSubstr(std::to_string(counter)));
}

// Cases are named by index because the list names hold blanks and other characters that gtest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(GridSystemList, EveryGridSystem, ::testing::ValuesIn(everyGridCase()),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

// The expected text fixes the element names, the nesting by tabs and the CRLF line ends.
TEST_F(GridSystemSheet, TypedUtmZoneAndTransverseMercatorAreStored)
{
    auto &sheet = open<TFrmGridCoordinateSystem>();
    chooseEntry(control<QComboBox>(sheet, "CmbCoordinateSystem"), QStringLiteral("Universal Transverse Mercator"));
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Universal Transverse Mercator"}));
    typeInto(sheet, "EdtUTMZoneIdentifier", QStringLiteral("17"));
    typeInto(sheet, "EdtUTMScaleFactorCentralMeridian", QStringLiteral("0.9996"));
    typeInto(sheet, "EdtUTMLongitudeCentralMeridian", QStringLiteral("-81"));
    typeInto(sheet, "EdtUTMLatitudeProjectionOrigin", QStringLiteral("0"));
    typeInto(sheet, "EdtUTMFalseEasting", QStringLiteral("500000"));
    typeInto(sheet, "EdtUTMFalseNorthing", QStringLiteral("0"));
    ok(sheet);

    EXPECT_EQ(metadataText(), "\tGrid_Coordinate_System:\r\n"
                              "\t\tGrid_Coordinate_System_Name: Universal Transverse Mercator\r\n"
                              "\t\tUniversal_Transverse_Mercator:\r\n"
                              "\t\t\tUTM_Zone_Number: 17\r\n"
                              "\t\t\tTransverse_Mercator:\r\n"
                              "\t\t\t\tScale_Factor_at_Central_Meridian: 0.9996\r\n"
                              "\t\t\t\tLongitude_of_Central_Meridian: -81\r\n"
                              "\t\t\t\tLatitude_of_Projection_Origin: 0\r\n"
                              "\t\t\t\tFalse_Easting: 500000\r\n"
                              "\t\t\t\tFalse_Northing: 0\r\n");
}

// Child 3 is filled as the State Plane section, with its zone in item 0 and every value of its
// child 4 filled, and child 4 is shown as the Polyconic page. Switching to another system and back
// must show the same pages again, and clearing the projection list hides the Polyconic page.
// Choosing Polyconic again and pressing OK must still hold the filled false northing, counter plus
// ".25", so the values survive the switches.
TEST_F(GridSystemSheet, SwitchingSystemAndBackRestoresTheStatePlaneProjectionPage)
{
    name().Value = "State Plane Coordinate System 1927";
    auto &statePlane = sectionAt(section, 3);
    itemAt(statePlane, 0).Value = "3601";
    int counter = 0;
    fillEveryValue(sectionAt(statePlane, 4), counter);
    auto &sheet = open<TFrmGridCoordinateSystem>();
    const std::vector<std::string> statePlanePages{"General", "State Plane Coordinate System", "Polyconic"};
    EXPECT_EQ(shownPages(sheet), statePlanePages);

    auto &systems = control<QComboBox>(sheet, "CmbCoordinateSystem");
    chooseEntry(systems, QStringLiteral("Universal Transverse Mercator"));
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Universal Transverse Mercator"}));
    chooseEntry(systems, QStringLiteral("State Plane Coordinate System 1983"));
    EXPECT_EQ(shownPages(sheet), statePlanePages);

    auto &projections = control<QComboBox>(sheet, "CmbSPCSProjection");
    chooseEntry(projections, QString());
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "State Plane Coordinate System"}));
    chooseEntry(projections, QStringLiteral("Polyconic"));
    ok(sheet);
    EXPECT_EQ(name().Value, "State Plane Coordinate System 1983");
    EXPECT_EQ(bound("EdtPFalseNorthing").Value, std::to_string(counter) + ".25");
}

// No entry is named like this stored name, yet the UTM page holding the filled zone of child 1 is
// shown and OK stores the name and zone unchanged.
TEST_F(GridSystemSheet, AnUnknownSystemNameKeepsItsNameAndData)
{
    name().Value = "Universal Transverse Mercator (north)";
    itemAt(sectionAt(section, 1), 0).Value = "33";
    const auto stored = projectText();
    auto &sheet = open<TFrmGridCoordinateSystem>();
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Universal Transverse Mercator"}));
    ok(sheet);
    EXPECT_EQ(projectText(), stored);
}

// Only the oblique line points are filled, with the stored name of a state plane system; loading
// them must pick Oblique Mercator in the projection list and check RadioButton2.
TEST_F(GridSystemSheet, StoredObliqueLinePointsChooseTheirButton)
{
    name().Value = "State Plane Coordinate System 1983";
    int counter = 0;
    fillEveryValue(bound<TMetaSection>("CtrlGridObliqueLinePoints"), counter);
    auto &sheet = open<TFrmGridCoordinateSystem>();
    EXPECT_EQ(control<QComboBox>(sheet, "CmbSPCSProjection").currentText(), "Oblique Mercator");
    EXPECT_TRUE(control<QAbstractButton>(sheet, "RadioButton2").isChecked());
}

} // namespace
} // namespace tarnwick::testing
