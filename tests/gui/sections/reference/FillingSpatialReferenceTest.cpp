// A user fills the spatial reference section of a new project through the
// section tree and the property sheets alone, builds the section's file and
// opens it again.

#include "ShownPages.h"
#include "sections/SectionSheetFixture.h"
#include "support/TemporaryFolder.h"
#include "workspace/SectionNode.h"
#include "workspace/SectionTreeRules.h"
#include "support/FileBytes.h"

#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarnwick::testing {
namespace {

// Record paths that each sheet of the test is found under; below() joins more node names onto
// them, so these labels must match the section tree exactly.
const NodePath horizontal{"Spatial Reference", "Horizontal Coordinate System Definition"};
const NodePath vertical{"Spatial Reference", "Vertical Coordinate System Definition"};

std::string fixturePath(const char *name)
{
    // The fixture is found from this source file's own folder through __FILE__, so the comparison
    // does not depend on the working directory the tests run in.
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

// Drives the section only as a user would, through tree nodes and sheet controls; folder holds the
// built file until the fixture ends.
struct FillingSpatialReference : SectionSheetFixture {
    // Leaves a reopened sheet without storing anything, then disposes of the closed sheets, so
    // checking a sheet cannot change what the next one shows.
    void cancel(TFrmPropertiesPages &sheet)
    {
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }

    // Both helpers find the control by its object name on the given sheet or dialog.
    bool checked(QWidget &sheet, const char *button) { return control<QRadioButton>(sheet, button).isChecked(); }
    QString text(QWidget &sheet, const char *edit) { return control<QLineEdit>(sheet, edit).text(); }

    // Fills the five Transverse Mercator parameters on a page whose edits share a prefix: "TM" on
    // the map projection sheet, "UTM" on the grid system sheet, so for example prefix "UTM" gives
    // "EdtUTMFalseEasting". The longitude is not typed but entered through its dialog.
    void fillTransverseMercator(TFrmPropertiesPages &sheet, const char *prefix)
    {
        const auto name = [prefix](const char *parameter) { return std::string("Edt") + prefix + parameter; };
        typeInto(sheet, name("ScaleFactorCentralMeridian").c_str(), QStringLiteral("0.9996"));
        // The longitude through its "New Value" button: 81 degrees west.
        prompts.dialogAnswer = okAfter([](QDialog &dialog) {
            typeInto(dialog, "EdtLongitude", QStringLiteral("081000000"));
            control<QComboBox>(dialog, "CmbLongitude").setCurrentIndex(1);
        });
        // The answer put in prompts.dialogAnswer just above must be set before this click, since
        // the click opens the New Value dialog, which okAfter fills and closes with OK. After the
        // build and reopen the test expects this answer to read back as -081.000000 in
        // EdtTMLongitudeCentralMeridian.
        click(sheet, (std::string("SpBNew") + prefix + "LongitudeCentralMeridian").c_str());
        typeInto(sheet, name("LatitudeProjectionOrigin").c_str(), QStringLiteral("0"));
        typeInto(sheet, name("FalseEasting").c_str(), QStringLiteral("500000"));
        typeInto(sheet, name("FalseNorthing").c_str(), QStringLiteral("0"));
    }

    // Opens the Planar Coordinate Information sheet under one planar record and sets its encoding
    // method, one resolution for both abscissa and ordinate, and a units button. Each page is
    // turned to first, as a user must do to reach its controls.
    void fillPlanarCoordinates(const NodePath &record, const QString &method, const QString &resolution,
                               const char *unitsButton)
    {
        auto &sheet = open(below(record, {"Planar Coordinate Information"}));
        chooseEntry(control<QComboBox>(sheet, "CmbPlanarCoordinateEncodingMethod"), method);
        turnTo(sheet, QStringLiteral("Coordinate Representation"));
        typeInto(sheet, "EdtAbscissaResolution", resolution);
        typeInto(sheet, "EdtOrdinateResolution", resolution);
        turnTo(sheet, QStringLiteral("Planar Distance Units"));
        click(sheet, unitsButton);
        ok(sheet);
    }

    // The order matters: Planar is chosen as the alternative before "Planar 1" is used, and
    // "Planar 2" exists only after addRecord. Every sheet is closed with ok() so its values are
    // stored before the next one opens.
    void fillSection()
    {
        chooseAlternative(node(below(horizontal, {"Planar"})));

        const auto planar1 = below(horizontal, {"Planar", "Planar 1"});
        auto &mapProjection = open(below(planar1, {"Map Projection"}));
        // The projection is chosen before its page is turned to, because that page is only shown
        // for the projection picked in the list.
        chooseEntry(control<QComboBox>(mapProjection, "CmbMapProjection"), QStringLiteral("Transverse Mercator"));
        turnTo(mapProjection, QStringLiteral("Transverse Mercator"));
        fillTransverseMercator(mapProjection, "TM");
        ok(mapProjection);
        fillPlanarCoordinates(planar1, QStringLiteral("coordinate pair"), QStringLiteral("0.01"), "RBtnMeters");

        addRecord(node(below(horizontal, {"Planar"})));
        const auto planar2 = below(horizontal, {"Planar", "Planar 2"});
        // The grid coordinate system must be the chosen alternative of "Planar 2" before its sheet
        // is opened; the reopened test checks that this choice survives the file.
        chooseAlternative(node(below(planar2, {"Grid Coordinate System"})));
        auto &gridSystem = open(below(planar2, {"Grid Coordinate System"}));
        chooseEntry(control<QComboBox>(gridSystem, "CmbCoordinateSystem"),
                    QStringLiteral("Universal Transverse Mercator"));
        turnTo(gridSystem, QStringLiteral("Universal Transverse Mercator"));
        // The zone goes on the same page as the Transverse Mercator values, which the "UTM" prefix
        // then fills.
        typeInto(gridSystem, "EdtUTMZoneIdentifier", QStringLiteral("17"));
        fillTransverseMercator(gridSystem, "UTM");
        ok(gridSystem);
        // Resolution 30 and RadioButton1 are checked again after reopening, on the sheet of this
        // second record.
        fillPlanarCoordinates(planar2, QStringLiteral("row and column"), QStringLiteral("30"), "RadioButton1");

        auto &geodetic = open(below(horizontal, {"Geodetic Model"}));
        click(geodetic, "RBtn1983");
        turnTo(geodetic, QStringLiteral("Ellipsoid Name"));
        click(geodetic, "RBtn80");
        turnTo(geodetic, QStringLiteral("Semi - Major Axis"));
        typeInto(geodetic, "EdtSemiMajorAxis", QStringLiteral("6378137"));
        turnTo(geodetic, QStringLiteral("Denominator of Flattening Ratio"));
        typeInto(geodetic, "EdtFlatteningRatio", QStringLiteral("298.257222101"));
        ok(geodetic);

        auto &altitude = open(below(vertical, {"Altitude System Definition"}));
        click(altitude, "RBtn1988");
        turnTo(altitude, QStringLiteral("Altitude Resolution"));
        // Cell 0, 0 is the first resolution row of the grid.
        typeIntoCell(control<QTableWidget>(altitude, "CtrlGridAltitudes"), 0, 0, QStringLiteral("0.1"));
        turnTo(altitude, QStringLiteral("Distance Units"));
        click(altitude, "RBtnFeet");
        turnTo(altitude, QStringLiteral("Encoding Method"));
        chooseEntry(control<QComboBox>(altitude, "CmbAltEncodingMethod"), QStringLiteral("Attribute values"));
        ok(altitude);

        // No button is clicked on this sheet; the reopened test still expects RBtnSelect and
        // RBtnMeters to be checked.
        auto &depth = open(below(vertical, {"Depth System Definition"}));
        chooseEntry(control<QComboBox>(depth, "CmbDepthDatumName"), QStringLiteral("Mean lower low water"));
        turnTo(depth, QStringLiteral("Depth Resolution"));
        typeIntoCell(control<QTableWidget>(depth, "CtrlGridDepths"), 0, 0, QStringLiteral("1"));
        turnTo(depth, QStringLiteral("Encoding Method"));
        chooseEntry(control<QComboBox>(depth, "CmbDepthEncodingMethod"),
                    QStringLiteral("Explicit depth coordinate included with horizontal coordinates"));
        ok(depth);
    }

    TemporaryFolder folder;
};

TEST_F(FillingSpatialReference, TheBuiltSectionFileIsTheStandardsLayoutAndOpensIntoTheSameSheets)
{
    fillSection();
    // Every required value has been entered, so the whole section's node must show the complete
    // overlay.
    EXPECT_EQ(node({"Spatial Reference"}).OverlayIndex, NodeOverlay::Complete);
    const auto path = folder.path("tarn.SR");
    // An assertion, so that a failed build stops the test before the byte comparison reads a file
    // that may not exist.
    ASSERT_TRUE(project.BuildSection(node({"Spatial Reference"}), path).ok);
    // Compared byte for byte, so any change in element order, spacing or line endings of the
    // written file breaks this test.
    EXPECT_EQ(testing::fileBytes(path), testing::fileBytes(fixturePath("tarn.SR")));

    // Reading the built file back replaces what the sheets stored; everything checked below must
    // come from the file.
    ASSERT_TRUE(project.Open(path).ok);
    const auto planar1 = below(horizontal, {"Planar", "Planar 1"});
    const auto planar2 = below(horizontal, {"Planar", "Planar 2"});
    EXPECT_EQ(node(below(horizontal, {"Planar"})).StateIndex, NodeState::Chosen);
    EXPECT_EQ(node(below(planar2, {"Grid Coordinate System"})).StateIndex, NodeState::Chosen);

    auto &mapProjection = open(below(planar1, {"Map Projection"}));
    EXPECT_EQ(control<QComboBox>(mapProjection, "CmbMapProjection").currentText(), "Transverse Mercator");
    EXPECT_EQ(text(mapProjection, "EdtTMLongitudeCentralMeridian"), "-081.000000");
    cancel(mapProjection);

    auto &gridSystem = open(below(planar2, {"Grid Coordinate System"}));
    EXPECT_EQ(control<QComboBox>(gridSystem, "CmbCoordinateSystem").currentText(), "Universal Transverse Mercator");
    EXPECT_EQ(text(gridSystem, "EdtUTMZoneIdentifier"), "17");
    // The false easting typed through the shared helper must come back on the grid system page as
    // well as on the map projection page.
    EXPECT_EQ(text(gridSystem, "EdtUTMFalseEasting"), "500000");
    cancel(gridSystem);

    auto &planarCoordinates = open(below(planar2, {"Planar Coordinate Information"}));
    EXPECT_TRUE(checked(planarCoordinates, "RadioButton1"));
    EXPECT_EQ(text(planarCoordinates, "EdtOrdinateResolution"), "30");
    cancel(planarCoordinates);

    auto &geodetic = open(below(horizontal, {"Geodetic Model"}));
    EXPECT_TRUE(checked(geodetic, "RBtn1983"));
    EXPECT_TRUE(checked(geodetic, "RBtn80"));
    EXPECT_EQ(text(geodetic, "EdtSemiMajorAxis"), "6378137");
    cancel(geodetic);

    auto &altitude = open(below(vertical, {"Altitude System Definition"}));
    EXPECT_TRUE(checked(altitude, "RBtn1988"));
    EXPECT_TRUE(checked(altitude, "RBtnFeet"));
    EXPECT_EQ(control<QTableWidget>(altitude, "CtrlGridAltitudes").item(0, 0)->text(), "0.1");
    cancel(altitude);

    auto &depth = open(below(vertical, {"Depth System Definition"}));
    // These two buttons were never clicked while filling; the reopened sheet must check them from
    // the values in the file.
    EXPECT_TRUE(checked(depth, "RBtnSelect"));
    EXPECT_EQ(control<QComboBox>(depth, "CmbDepthDatumName").currentText(), "Mean lower low water");
    EXPECT_TRUE(checked(depth, "RBtnMeters"));
    cancel(depth);
}

} // namespace
} // namespace tarnwick::testing
