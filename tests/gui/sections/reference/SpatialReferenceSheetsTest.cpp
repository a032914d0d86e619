/*
 * Drives the spatial reference sheets through the section sheet fixture. Each test opens the sheet
 * of a node in the section tree with open. It works the sheet's controls with helpers such as
 * chooseEntry, typeInto, turnTo and click, then stores with ok. Results are checked on the stored
 * elements through item or memo, on node states and overlays, or in the written project or
 * metadata text. One sheet is finished, stored or cancelled, before the next is opened.
 */
#include "ShownPages.h"
#include "sections/SectionSheetFixture.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "workspace/SectionNode.h"
#include "workspace/SectionTree.h"

#include <QRadioButton>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Path of the first planar record's node; below appends child names to it to reach the planar
// alternatives such as Map Projection or Grid Coordinate System.
const NodePath planar1{"Spatial Reference", "Horizontal Coordinate System Definition", "Planar", "Planar 1"};

struct SpatialReferenceSheets : SectionSheetFixture {
    // Cancel only closes the sheet; deleteClosedSheets then removes the closed window so the next
    // open starts with no sheet left on the host.
    void cancel(TFrmPropertiesPages &sheet)
    {
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
};

TEST_F(SpatialReferenceSheets, EveryNodeOfAnExpandedSectionOpensItsSheet)
{
    // Adding a second Planar record is why the expected list below holds the five planar
    // alternatives twice.
    addRecord(node({"Spatial Reference", "Horizontal Coordinate System Definition", "Planar"}));
    std::vector<std::string> opened;
    auto *top = project.Tree().findTopLevel("Spatial Reference");
    ASSERT_NE(top, nullptr);
    for (auto *sheetNode : project.Tree().nodesInOrder()) {
        // Nodes belonging to other top-level sections are not part of this walk.
        if (sheetNode->topLevelAncestor() != top)
            continue;
        // Only nodes whose element is a dialog section open a sheet, so grouping nodes such as
        // Planar are skipped.
        auto *dialog = dynamic_cast<TMetaDlgSection *>(sheetNode->Data);
        if (!dialog)
            continue;
        SCOPED_TRACE(sheetNode->Text);
        auto &sheet = open(*sheetNode);
        // The sheet's Qt class name includes the namespace, so a form class "X" must produce a
        // sheet class "tarnwick::X".
        EXPECT_EQ(std::string(sheet.metaObject()->className()), "tarnwick::" + std::string(dialog->FormClass));
        opened.push_back(sheetNode->Text.str());
        cancel(sheet);
    }
    // Thirteen sheets in tree order: Geographic, then five alternatives for each of the two Planar
    // records, then Local, Geodetic Model and the two vertical systems.
    EXPECT_EQ(opened, (std::vector<std::string>{"Geographic", "Map Projection", "Grid Coordinate System",
                                                "Local Planar", "Planar Coordinate Information", "Map Projection",
                                                "Grid Coordinate System", "Local Planar", "Planar Coordinate Information",
                                                "Local", "Geodetic Model", "Altitude System Definition",
                                                "Depth System Definition"}));
}

// OK on the sheet of an alternative that is not chosen stores its values
// in place: it stays unchosen, the chosen one stays chosen, and the node
// still shows the element it edited.
TEST_F(SpatialReferenceSheets, AnUnchosenAlternativeStaysUnchosenAfterItsSheetIsStored)
{
    auto &gridNode = node(below(planar1, {"Grid Coordinate System"}));
    auto *gridElement = gridNode.Data;
    auto &mapNode = node(below(planar1, {"Map Projection"}));
    auto *mapElement = mapNode.Data;
    // The user chose the grid system once and went back to the map projection.
    chooseAlternative(gridNode);
    // Choosing the map projection after the grid system leaves the grid system inactive, which the
    // next assertion makes a precondition.
    chooseAlternative(mapNode);
    ASSERT_FALSE(gridElement->Active);
    auto &sheet = open(gridNode);
    chooseEntry(control<QComboBox>(sheet, "CmbCoordinateSystem"), QStringLiteral("Universal Transverse Mercator"));
    typeInto(sheet, "EdtUTMZoneIdentifier", QStringLiteral("17"));
    ok(sheet);

    // Storing did not replace the element behind the node, and it did not change which alternative
    // is active.
    EXPECT_EQ(gridNode.Data, gridElement);
    EXPECT_FALSE(gridElement->Active);
    EXPECT_TRUE(mapElement->Active);
    EXPECT_EQ(gridNode.StateIndex, NodeState::Unchosen);
    EXPECT_EQ(item(below(planar1, {"Grid Coordinate System"}), "EdtUTMZoneIdentifier").Value, "17");
    // An unchosen alternative is not written.
    EXPECT_THAT(projectText(), HasSubstr("Map_Projection:"));
    // The grid system's zone is stored on its element but never written out, because that
    // alternative is not chosen.
    EXPECT_THAT(projectText(), Not(HasSubstr("Grid_Coordinate_System")));
}

// A projection with only one parameter typed stays the chosen alternative on the same element, and
// its node shows a Partial fill overlay.
TEST_F(SpatialReferenceSheets, AStoredMapProjectionKeepsItsNodeAndItsChoice)
{
    auto &mapNode = node(below(planar1, {"Map Projection"}));
    auto *mapElement = mapNode.Data;
    auto &sheet = open(mapNode);
    chooseEntry(control<QComboBox>(sheet, "CmbMapProjection"), QStringLiteral("Robinson"));
    typeInto(sheet, "EdtRFalseEasting", QStringLiteral("0"));
    ok(sheet);
    EXPECT_EQ(mapNode.Data, mapElement);
    EXPECT_TRUE(mapElement->Active);
    EXPECT_EQ(mapNode.OverlayIndex, NodeOverlay::Partial);
}

TEST_F(SpatialReferenceSheets, NoDatumOrEllipsoidIsAssumedAndUnitsShownAsMetersAreStoredOnceTheSheetIsEdited)
{
    auto &geodetic = open({"Spatial Reference", "Horizontal Coordinate System Definition", "Geodetic Model"});
    // None of the datum or ellipsoid buttons starts checked, so no datum or ellipsoid is assumed.
    for (const char *button : {"RBtn1927", "RBtn1983", "RBtnOther2", "RBtnClarke", "RBtn80", "RBtnOther3"})
        EXPECT_FALSE(control<QRadioButton>(geodetic, button).isChecked()) << button;
    // OK without any change leaves both names empty.
    ok(geodetic);
    const NodePath geodeticPath{"Spatial Reference", "Horizontal Coordinate System Definition", "Geodetic Model"};
    EXPECT_EQ(item(geodeticPath, "EdtHorizontalDatumName").Value, "");
    EXPECT_EQ(item(geodeticPath, "EdtEllipsoidName").Value, "");

    const NodePath altitudePath{"Spatial Reference", "Vertical Coordinate System Definition",
                                "Altitude System Definition"};
    const NodePath planarPath = below(planar1, {"Planar Coordinate Information"});
    struct UnitsCase {
        NodePath path;
        const char *units;
        std::function<void(TFrmPropertiesPages &)> edit; // of another element
    };
    const std::vector<UnitsCase> cases{
        {altitudePath, "EdtAltDistanceUnits", [](auto &sheet) { click(sheet, "RBtn1929"); }},
        {planarPath, "EdtPlanarDistanceUnits",
         [](auto &sheet) {
             chooseEntry(control<QComboBox>(sheet, "CmbPlanarCoordinateEncodingMethod"),
                         QStringLiteral("coordinate pair"));
         }},
    };
    // The altitude sheet is stored unchanged first, and its datum name stays empty.
    ok(open(altitudePath));
    EXPECT_EQ(item(altitudePath, "EdtAltDatumName").Value, "");
    // Each case runs twice. The first time the sheet shows Meters and is stored untouched, so
    // nothing is stored. The second time another control is changed, so storing takes the shown
    // Meters into the units item.
    for (const auto &[path, units, edit] : cases) {
        auto &looked = open(path);
        EXPECT_TRUE(control<QRadioButton>(looked, "RBtnMeters").isChecked()) << units;
        ok(looked);
        EXPECT_EQ(item(path, units).Value, "") << units << ": looking changes nothing";

        auto &edited = open(path);
        edit(edited);
        ok(edited);
        EXPECT_EQ(item(path, units).Value, "Meters") << units;
    }
}

// The GRS 80 button disables the name edit and stores only the ellipsoid's name; the semi-major
// axis and flattening ratio stay empty.
TEST_F(SpatialReferenceSheets, ChoosingAnEllipsoidFillsOnlyItsName)
{
    const NodePath geodeticPath{"Spatial Reference", "Horizontal Coordinate System Definition", "Geodetic Model"};
    auto &sheet = open(geodeticPath);
    turnTo(sheet, "Ellipsoid Name");
    click(sheet, "RBtn80");
    EXPECT_FALSE(control<QLineEdit>(sheet, "EdtEllipsoidName").isEnabled());
    ok(sheet);
    EXPECT_EQ(item(geodeticPath, "EdtEllipsoidName").Value, "Geodetic Reference System 80");
    EXPECT_EQ(item(geodeticPath, "EdtsemiMajorAxis").Value, "");
    EXPECT_EQ(item(geodeticPath, "EdtFlatteningRatio").Value, "");
}

// A fixed-choice edit is matched to its buttons when editing finishes, not
// while the user types through a fixed text.
TEST_F(SpatialReferenceSheets, TypedUnitsPassingThroughAFixedTextStayOther)
{
    const NodePath altitudePath{"Spatial Reference", "Vertical Coordinate System Definition",
                                "Altitude System Definition"};
    struct Case {
        QString typed;
        const char *chosenButton;
    };
    // "Feet (US survey)" starts with the fixed text "Feet". Return matches the edit to a button
    // only when editing finishes: the exact text "Feet" selects RBtnFeet, while the longer text
    // keeps Other.
    for (const auto &c : {Case{QStringLiteral("Feet (US survey)"), "RBtnOther2"}, Case{QStringLiteral("Feet"), "RBtnFeet"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        // The stored units are cleared so each case starts from an empty edit.
        item(altitudePath, "EdtAltDistanceUnits").Value.clear();
        auto &sheet = open(altitudePath);
        turnTo(sheet, "Distance Units");
        click(sheet, "RBtnOther2");
        auto &edit = control<QLineEdit>(sheet, "EdtAltDistanceUnits");
        EXPECT_EQ(edit.text(), "");
        QTest::keyClicks(&edit, c.typed);
        // Other is still checked even though the typed text passed through "Feet" on its way.
        EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnOther2").isChecked());
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_TRUE(control<QRadioButton>(sheet, c.chosenButton).isChecked());
        ok(sheet);
        // Whichever button ends up checked, the typed text itself is what gets stored.
        EXPECT_EQ(item(altitudePath, "EdtAltDistanceUnits").Value, c.typed.toStdString());

        // Reopening chooses the button again from the stored text.
        auto &reopened = open(altitudePath);
        EXPECT_TRUE(control<QRadioButton>(reopened, c.chosenButton).isChecked());
        cancel(reopened);
    }
}

// The encoding method decides which representation page is shown. Only the values of the page
// shown at OK are stored, so the abscissa resolution typed under coordinate pair is dropped.
TEST_F(SpatialReferenceSheets, OnlyTheRepresentationOfTheEncodingMethodIsStored)
{
    const auto path = below(planar1, {"Planar Coordinate Information"});
    auto &sheet = open(path);
    auto &method = control<QComboBox>(sheet, "CmbPlanarCoordinateEncodingMethod");
    chooseEntry(method, QStringLiteral("coordinate pair"));
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Coordinate Representation",
                                                           "Planar Distance Units"}));
    typeInto(sheet, "EdtAbscissaResolution", QStringLiteral("0.01"));
    chooseEntry(method, QStringLiteral("distance and bearing"));
    EXPECT_EQ(shownPages(sheet), (std::vector<std::string>{"General", "Distance and Bearing Representation",
                                                           "Planar Distance Units"}));
    typeInto(sheet, "EdtDistanceResolution", QStringLiteral("0.5"));
    ok(sheet);
    EXPECT_EQ(item(path, "EdtAbscissaResolution").Value, "");
    EXPECT_EQ(item(path, "EdtDistanceResolution").Value, "0.5");

    // On reopening, the shown pages follow from the stored distance and bearing values.
    auto &reopened = open(path);
    EXPECT_EQ(shownPages(reopened), (std::vector<std::string>{"General", "Distance and Bearing Representation",
                                                              "Planar Distance Units"}));
    cancel(reopened);
}

TEST_F(SpatialReferenceSheets, DepthDatumIsPickedFromTheListOrKeptAsOtherText)
{
    const NodePath depthPath{"Spatial Reference", "Vertical Coordinate System Definition", "Depth System Definition"};
    struct Case {
        const char *stored;
        const char *button;
        QString listed;
        bool editable;
    };
    // A value found in the list selects RBtnSelect, shows it in the combo and leaves the edit
    // disabled. Any other value selects RBtnO with an empty combo and an enabled edit. Either way
    // the edit holds the stored text, and OK stores it back unchanged.
    for (const auto &c : {Case{"Mean sea level", "RBtnSelect", QStringLiteral("Mean sea level"), false},
                          Case{"Harbour zero", "RBtnO", QString(), true}}) {
        SCOPED_TRACE(c.stored);
        // The value is placed on the element directly so the sheet has to derive the button from
        // it.
        item(depthPath, "EdtDepthDatumName").Value = c.stored;
        auto &sheet = open(depthPath);
        EXPECT_TRUE(control<QRadioButton>(sheet, c.button).isChecked());
        EXPECT_EQ(control<QComboBox>(sheet, "CmbDepthDatumName").currentText(), c.listed);
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtDepthDatumName").text().toStdString(), c.stored);
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtDepthDatumName").isEnabled(), c.editable);
        ok(sheet);
        EXPECT_EQ(item(depthPath, "EdtDepthDatumName").Value, c.stored);
    }

    // Choosing the list again leaves the datum empty until an entry is picked.
    auto &sheet = open(depthPath);
    click(sheet, "RBtnSelect");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtDepthDatumName").text(), "");
    chooseEntry(control<QComboBox>(sheet, "CmbDepthDatumName"), QStringLiteral("Mean tide level"));
    ok(sheet);
    EXPECT_EQ(item(depthPath, "EdtDepthDatumName").Value, "Mean tide level");

    // A listed datum is not carried over as typed text.
    auto &other = open(depthPath);
    click(other, "RBtnO");
    EXPECT_EQ(control<QLineEdit>(other, "EdtDepthDatumName").text(), "");
    // While Other is chosen, the list cannot be used.
    EXPECT_FALSE(control<QComboBox>(other, "CmbDepthDatumName").isEnabled());
    cancel(other);
}

TEST_F(SpatialReferenceSheets, GeographicAndLocalSheetsStoreWhatIsTyped)
{
    const NodePath geographicPath{"Spatial Reference", "Horizontal Coordinate System Definition", "Geographic"};
    auto &geographic = open(geographicPath);
    typeInto(geographic, "EdtLatitudeResolution", QStringLiteral("0.0001"));
    typeInto(geographic, "EdtLongitudeResolution", QStringLiteral("0.0002"));
    chooseEntry(control<QComboBox>(geographic, "CmbCoordinateUnits"), QStringLiteral("Decimal degrees"));
    ok(geographic);
    // All three geographic values being filled gives a Complete overlay.
    EXPECT_EQ(node(geographicPath).OverlayIndex, NodeOverlay::Complete);
    // The written form indents the section by two tabs and its items by three, and ends each line
    // with CR LF.
    EXPECT_THAT(metadataText(), HasSubstr("\t\tGeographic:\r\n"
                                          "\t\t\tLatitude_Resolution: 0.0001\r\n"
                                          "\t\t\tLongitude_Resolution: 0.0002\r\n"
                                          "\t\t\tGeographic_Coordinate_Units: Decimal degrees\r\n"));

    // The local planar sheet opens on its georeference; both memos keep
    // the local system's control names under the planar tags.
    const auto localPlanarPath = below(planar1, {"Local Planar"});
    auto &localPlanar = open(localPlanarPath);
    auto &pages = control<QTabWidget>(localPlanar, "PageControl1");
    // withoutMnemonic strips the accelerator mark from the tab caption before it is compared.
    EXPECT_EQ(withoutMnemonic(pages.tabText(pages.currentIndex())), "Georeference Information");
    typeInto(control<QPlainTextEdit>(localPlanar, "MemLocalGeoreference"), QStringLiteral("Tied to bench mark 12"));
    ok(localPlanar);
    EXPECT_EQ(memo(localPlanarPath, "MemLocalGeoreference").Lines, std::vector<std::string>{"Tied to bench mark 12"});
    // The memo is stored under the planar tag, even though its control has the local system's
    // name.
    EXPECT_EQ(memo(localPlanarPath, "MemLocalGeoreference").TagName, "Local_Planar_Georeference_Information");
}

TEST_F(SpatialReferenceSheets, ClearCellEmptiesTheStandardParallelUnderTheCursor)
{
    const auto mapPath = below(planar1, {"Map Projection"});
    auto &sheet = open(mapPath);
    chooseEntry(control<QComboBox>(sheet, "CmbMapProjection"), QStringLiteral("Albers Conical Equal Area"));
    turnTo(sheet, QStringLiteral("Albers Conical Equal Area"));
    auto &parallels = control<QTableWidget>(sheet, "CtrlGridACEAStandardParallel");
    typeIntoCell(parallels, 0, 0, QStringLiteral("29.5"));
    typeIntoCell(parallels, 1, 0, QStringLiteral("45.5"));
    // Clear Cell acts on the current cell, so only the first parallel is emptied and the second
    // keeps 45.5.
    parallels.setCurrentCell(0, 0);
    click(sheet, "BtnClearCellACEAStandardParallel");
    ok(sheet);
    // The stored parallels are a section found by its control name; its children are the grid's
    // rows in order.
    auto &stored = dynamic_cast<TMetaSection &>(*node(mapPath).Data->FindByName("CtrlGridACEAStandardParallel"));
    EXPECT_EQ(dynamic_cast<TMetaItem &>(*stored.Children.Items(0)).Value, "");
    EXPECT_EQ(dynamic_cast<TMetaItem &>(*stored.Children.Items(1)).Value, "45.5");
}

// BtnNewRes adds a grid row. Each row is written as its own Altitude_Resolution line, here 0.1 and
// 1.
TEST_F(SpatialReferenceSheets, AltitudeResolutionsAreGridRows)
{
    const NodePath altitudePath{"Spatial Reference", "Vertical Coordinate System Definition",
                                "Altitude System Definition"};
    auto &sheet = open(altitudePath);
    turnTo(sheet, "Altitude Resolution");
    auto &grid = control<QTableWidget>(sheet, "CtrlGridAltitudes");
    typeIntoCell(grid, 0, 0, QStringLiteral("0.1"));
    click(sheet, "BtnNewRes");
    typeIntoCell(grid, 1, 0, QStringLiteral("1"));
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("\tAltitude_Resolution: 0.1\r\n"));
    EXPECT_THAT(projectText(), HasSubstr("\tAltitude_Resolution: 1\r\n"));
}

} // namespace
} // namespace tarnwick::testing
