/*
 * Tests the map projection sheet against the stored map projection element: values are written
 * into the element, the sheet is opened, the shown pages and controls are checked, and after OK or
 * Apply the stored values or project text are compared. One parametrised suite runs every entry of
 * mapProjections() through its page. Other tests type values, switch projections, read names that
 * differ from the list, and check how the Mercator, Polar Stereographic and Oblique Mercator
 * buttons choose between two stored forms of a value.
 */
#include "ProjectionValues.h"
#include "ShownPages.h"
#include "sections/identification/SheetOnElement.h"
#include "sections/reference/FrmMapPrj.h"
#include "sections/reference/MapProjection.h"
#include "sections/reference/ProjectionTable.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Writes the element's project text at level 0 into a string; it is used where the element is not
// the fixture's own section.
std::string projectTextOf(TMetaDObject &element)
{
    StringTextWriter file;
    element.WriteProject(file, 0);
    return file.text();
}

class MapProjectionSheet : public SheetOnElement<TMapProjectionDlg> {
protected:
    // Item 0 holds the projection name; projection(child) is the section of one projection's
    // parameters.
    TMetaItem &name() { return itemAt(section, 0); }
    TMetaSection &projection(int child) { return sectionAt(section, child); }
};

// Every projection of the list: the values a record holds come back
// unchanged through the projection's page, which alone is shown.
class EveryMapProjection : public MapProjectionSheet, public ::testing::WithParamInterface<ProjectionEntry> {};

TEST_P(EveryMapProjection, RoundTripsAllItsParametersThroughItsPage)
{
    const auto &entry = GetParam();
    name().Value = std::string(entry.listName);
    int counter = 0;
    // A projection with a layout has its parameters filled one by one; one without keeps its
    // definition in the memo at its child index.
    if (entry.layout)
        fillEveryValue(projection(entry.child), counter);
    else
        dynamic_cast<TMetaMemoItem &>(*section.Children.Items(entry.child)).Lines = {"Defined 1", "elsewhere"};
    const auto stored = projectText();

    auto &sheet = open<TFrmMapPrj>();
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", std::string(entry.pageTitle)}));
    ok(sheet);

    EXPECT_EQ(projectText(), stored);
    // Proves the round trip carried real values, either the last filled number with ".25" or the
    // memo's first line.
    EXPECT_THAT(stored, HasSubstr(entry.layout ? std::to_string(counter) + ".25" : "Defined 1"));
}

// Entries are named by index since gtest rejects the blanks in projection names.
INSTANTIATE_TEST_SUITE_P(MapProjectionList, EveryMapProjection, ::testing::ValuesIn(mapProjections()),
                         [](const auto &info) { return "Entry" + std::to_string(info.index); });

TEST_F(MapProjectionSheet, TypedParametersOfTheChosenProjectionAreStored)
{
    auto &sheet = open<TFrmMapPrj>();
    chooseEntry(control<QComboBox>(sheet, "CmbMapProjection"), QStringLiteral("Lambert Conformal Conic"));
    // Rows 0 and 1 of the grid become two Standard_Parallel lines in row order, as the expected
    // text shows.
    typeIntoCell(control<QTableWidget>(sheet, "CtrlGridLCCStandardParallel"), 0, 0, QStringLiteral("33"));
    typeIntoCell(control<QTableWidget>(sheet, "CtrlGridLCCStandardParallel"), 1, 0, QStringLiteral("45"));
    typeInto(sheet, "EdtLCCLongitudeCentralMeridian", QStringLiteral("-96"));
    typeInto(sheet, "EdtLCCLatitudeProjectionOrigin", QStringLiteral("23"));
    typeInto(sheet, "EdtLCCFalseEasting", QStringLiteral("0"));
    typeInto(sheet, "EdtLCCFalseNorthing", QStringLiteral("0"));
    ok(sheet);

    EXPECT_EQ(metadataText(), "\tMap_Projection:\r\n"
                              "\t\tMap_Projection_Name: Lambert Conformal Conic\r\n"
                              "\t\tLambert_Conformal_Conic:\r\n"
                              "\t\t\tStandard_Parallel: 33\r\n"
                              "\t\t\tStandard_Parallel: 45\r\n"
                              "\t\t\tLongitude_of_Central_Meridian: -96\r\n"
                              "\t\t\tLatitude_of_Projection_Origin: 23\r\n"
                              "\t\t\tFalse_Easting: 0\r\n"
                              "\t\t\tFalse_Northing: 0\r\n");
}

// Only the projection chosen last keeps its values: the Mercator false easting typed before the
// switch to Robinson is stored empty.
TEST_F(MapProjectionSheet, SwitchingProjectionsStoresOnlyTheLastOnesValues)
{
    auto &sheet = open<TFrmMapPrj>();
    auto &list = control<QComboBox>(sheet, "CmbMapProjection");
    chooseEntry(list, QStringLiteral("Mercator"));
    typeInto(sheet, "EdtMFalseEasting", QStringLiteral("1000"));
    chooseEntry(list, QStringLiteral("Robinson"));
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Robinson"}));
    typeInto(sheet, "EdtRFalseEasting", QStringLiteral("2000"));
    ok(sheet);

    EXPECT_EQ(bound("EdtRFalseEasting").Value, "2000");
    EXPECT_EQ(bound("EdtMFalseEasting").Value, "");
}

// A name that no entry matches keeps its data: the pages holding it are
// shown and stored; names differing in blanks, case or the Landsat
// spelling find their entry.
TEST_F(MapProjectionSheet, StoredNamesFindTheirPageOrKeepTheirData)
{
    struct Case {
        const char *storedName;
        int child; // the projection holding the data
        std::vector<std::string> pages;
    };
    // Each case fills the section at child and stores the name as given. The empty name case is
    // shown on the Transverse Mercator page from its filled child 20 while the list still shows
    // the empty text.
    const std::vector<Case> cases{
        {"  lambert conformal conic ", 8, {"General", "Lambert Conformal Conic"}},
        {"Space Oblique Mercator (Landsat)", 18, {"General", "Space Oblique Mercator (Landsat)"}},
        {"Lambert Conformal Conic (secant)", 8, {"General", "Lambert Conformal Conic"}},
        {"", 20, {"General", "Transverse Mercator"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedName);
        // A new group for each case, so that no values carry over from the case before.
        TMetaDGroup planar;
        auto &mapProjection = planar.Add<TMapProjectionDlg>();
        itemAt(mapProjection, 0).Value = c.storedName;
        int counter = 0;
        fillEveryValue(sectionAt(mapProjection, c.child), counter);
        const auto stored = projectTextOf(mapProjection);

        // Opened through the element's Edit, as the tree would do, and taken from the installed
        // opener, since the element is not the fixture's own.
        mapProjection.Edit();
        auto &sheet = *installed.opener.openedSheet();
        EXPECT_EQ(shownPages(sheet), c.pages);
        // The list shows the stored text unchanged, blanks and case included, and OK writes the
        // same project text back.
        EXPECT_EQ(control<QComboBox>(sheet, "CmbMapProjection").currentText().toStdString(), c.storedName);
        ok(sheet);
        EXPECT_EQ(projectTextOf(mapProjection), stored);
    }
}

TEST_F(MapProjectionSheet, MercatorWithBothValuesKeepsBothUntilTheUserChooses)
{
    name().Value = "Mercator";
    // Item 0 of child 9 holds the standard parallel and item 1 the scale factor at the equator;
    // both are filled here.
    auto &mercator = projection(9);
    itemAt(mercator, 0).Value = "0";
    itemAt(mercator, 1).Value = "0.9996";
    auto &sheet = open<TFrmMapPrj>();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnStdParallel").isChecked());
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtMScaleFactorEquator").text(), "0.9996");
    // Apply with both stored values checks that opening the sheet alone drops neither.
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtMStandardParallel").Value, "0");
    EXPECT_EQ(bound("EdtMScaleFactorEquator").Value, "0.9996");

    // Choosing the scale factor empties the standard parallel edit, and OK then stores it empty
    // while the scale factor stays.
    click(sheet, "RBtnScaleFactor");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtMStandardParallel").text(), "");
    EXPECT_TRUE(control<QLineEdit>(sheet, "EdtMScaleFactorEquator").isEnabled());
    ok(sheet);
    EXPECT_EQ(bound("EdtMStandardParallel").Value, "");
    EXPECT_EQ(bound("EdtMScaleFactorEquator").Value, "0.9996");
}

TEST_F(MapProjectionSheet, AScaleFactorAloneChoosesItsButtonWhenLoaded)
{
    name().Value = "Polar Stereographic";
    // Only item 2 of child 14, the scale factor, is given a value, so the button of the scale
    // factor must be checked and the standard parallel edit disabled.
    itemAt(projection(14), 2).Value = "0.994";
    auto &sheet = open<TFrmMapPrj>();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton4").isChecked());
    EXPECT_FALSE(control<QLineEdit>(sheet, "EdtPSStandardParallel").isEnabled());
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPSScaleFactorProjectionOrigin").text(), "0.994");
}

TEST_F(MapProjectionSheet, BothObliqueLineFormsAreKeptUntilOneIsClicked)
{
    name().Value = "Oblique Mercator";
    int counter = 0;
    // Fills both forms of the oblique line, the azimuth and the points; RadioButton1 is checked on
    // load and Apply must keep both.
    fillEveryValue(projection(12), counter);
    const auto stored = projectText();
    auto &sheet = open<TFrmMapPrj>();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton1").isChecked());
    click(sheet, "BtnApply");
    EXPECT_EQ(projectText(), stored);

    // Clicking RadioButton2 empties the azimuth values but keeps the two points, and the metadata
    // then has no azimuth element.
    click(sheet, "RadioButton2");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtOMAzimuthalAngle").text(), "");
    ok(sheet);
    EXPECT_EQ(bound("EdtOMAzimuthalAngle").Value, "");
    EXPECT_EQ(bound("EdtOMAzimuthMeasurePointLongitude").Value, "");
    EXPECT_EQ(bound<TMetaSection>("CtrlGridObliqueLinePoints").Children.Count(), 2);
    EXPECT_THAT(metadataText(), Not(HasSubstr("Oblique_Line_Azimuth")));
}

// With only the points stored, RadioButton2 is checked; clicking RadioButton1 leaves two empty
// grid rows, which OK stores as no points at all.
TEST_F(MapProjectionSheet, ClickingTheAzimuthEmptiesThePointsAndLeavesTwoRows)
{
    name().Value = "Oblique Mercator";
    int counter = 0;
    fillEveryValue(bound<TMetaSection>("CtrlGridObliqueLinePoints"), counter);
    auto &sheet = open<TFrmMapPrj>();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton2").isChecked());
    click(sheet, "RadioButton1");
    auto &points = control<QTableWidget>(sheet, "CtrlGridObliqueLinePoints");
    EXPECT_EQ(points.rowCount(), 2);
    EXPECT_EQ(points.item(0, 0)->text(), "");
    ok(sheet);
    EXPECT_EQ(bound<TMetaSection>("CtrlGridObliqueLinePoints").Children.Count(), 0);
}

} // namespace
} // namespace tarnwick::testing
