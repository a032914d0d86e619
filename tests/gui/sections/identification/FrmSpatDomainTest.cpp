/*
 * Tests for the spatial domain sheet, opened on a TSpatialDomainDlg element through the
 * SheetOnElement fixture, covering bounding coordinates and the polygon tree. Each test clicks
 * buttons by object name, reads the tree trVPolygons, and checks bound values, fill state or the
 * written project text. The coordinate dialog never waits for a user: answerCoordinates stores an
 * answer in prompts.dialogAnswer, and that answer must be in place before the click that opens the
 * dialog. The nodeTexts and select helpers turn the tree into strings, and pick a node by its
 * text, so tests can state structure and selection briefly.
 */
#include "SheetOnElement.h"

#include "controls/GuiTestSupport.h"
#include "model/MetaTextReader.h"
#include "sections/identification/FrmSpatDomain.h"
#include "sections/identification/SpatialDomain.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fourth point repeats the first, so the ring closes on itself. Each extra tab nests a line
// one level deeper under the line above it.
const std::string fourPointRing = "Spatial_Domain:\r\n"
                                  "\tData_Set_G-Polygon:\r\n"
                                  "\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n"
                                  "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n"
                                  "\t\t\tG-Ring_Latitude: 46.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n"
                                  "\t\t\tG-Ring_Latitude: 46.0\r\n\t\t\tG-Ring_Longitude: -121.0\r\n"
                                  "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n";

// Fixture bound to the spatial domain element; it adds sheet opening and the coordinate dialog's
// answer.
class SpatialDomainSheet : public SheetOnElement<TSpatialDomainDlg> {
protected:
    TFrmSpatDomain &open() { return SheetOnElement::open<TFrmSpatDomain>(); }

    // Answers "New Lat./Long." with the digits typed into whichever of its
    // fields it shows; a longitude lies west.
    void answerCoordinates(QString latitude, QString longitude)
    {
        // The fields are looked up by name and filled only when present, so one answer serves a
        // dialog that asks for latitude only, longitude only or both.
        prompts.dialogAnswer = okAfter([latitude, longitude](QDialog &dialog) {
            if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLatitude")))
                tarnwick::typeInto(*field, latitude);
            if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLongitude"))) {
                tarnwick::typeInto(*field, longitude);
                // This index is what makes the longitude west: in the first test the digits
                // 122250000 come back as -122.250000.
                control<QComboBox>(dialog, "CmbLongitude").setCurrentIndex(1);
            }
        });
    }
};

// The node texts in display order, each indented by a dot per level.
QStringList nodeTexts(QTreeWidget &tree)
{
    QStringList texts;
    // The iterator walks every item in pre-order, which is the order the tree displays, so a
    // parent always comes before its children.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        // The depth is the number of ancestors: a polygon gets no dot, and a coordinate under
        // Point, ring and polygon gets three.
        for (auto *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        texts.append(QString(depth, u'.') + (*it)->text(0));
    }
    return texts;
}

void select(QTreeWidget &tree, const QString &text)
{
    // The search covers all levels and takes the first exact match, so "Point" picks the first
    // point when there are several.
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // A failed assertion returns from this helper only, leaving the current item unchanged; the
    // missing text is printed.
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree.setCurrentItem(found.first());
}

bool enabled(QWidget &sheet, const char *button)
{
    return control<QWidget>(sheet, button).isEnabled();
}

TEST_F(SpatialDomainSheet, BoundingValuesAreTypedOrComeFromTheDialog)
{
    auto &sheet = open();
    // The sheet opens on its second tab. The first tab is shown before the bounding buttons are
    // used.
    EXPECT_EQ(control<QTabWidget>(sheet, "PageControl1").currentIndex(), 1);
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(0);
    // Only the longitude matters for the west bound, so no latitude is given.
    answerCoordinates(QString(), QStringLiteral("122250000"));
    click(sheet, "BtnNewWest");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtWest").text(), QStringLiteral("-122.250000"));
    typeInto(sheet, "Edtsouth", QStringLiteral("-77.5"));
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtWest").Value, "-122.250000");
    // Typed numbers are stored as typed; the lower-case "s" still binds.
    EXPECT_EQ(bound("EdtSouth").Value, "-77.5");
    // Clearing empties the field; it does not restore an earlier value.
    click(sheet, "BtnClearWest");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtWest").text(), QString());
}

TEST_F(SpatialDomainSheet, RingButtonsFollowTheSelectedNode)
{
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    // A fresh sheet has no node selected, so none of the ring or point buttons can act.
    for (const char *button : {"BtnOuterRing", "BtnInnerRing", "BtnNewPoint"})
        EXPECT_FALSE(enabled(sheet, button)) << button;
    // The new polygon becomes the selected node, so the ring buttons turn on at once, while points
    // still need a ring.
    click(sheet, "BtnPolygon");
    EXPECT_TRUE(enabled(sheet, "BtnOuterRing"));
    EXPECT_TRUE(enabled(sheet, "BtnInnerRing"));
    EXPECT_FALSE(enabled(sheet, "BtnNewPoint"));
    // One outer ring per polygon.
    click(sheet, "BtnOuterRing");
    EXPECT_FALSE(enabled(sheet, "BtnOuterRing"));
    EXPECT_TRUE(enabled(sheet, "BtnInnerRing"));

    // With a ring selected, points may be added but no further ring.
    select(tree, QStringLiteral("Data_Set_G-Polygon_Outer_G-Ring"));
    EXPECT_TRUE(enabled(sheet, "BtnNewPoint"));
    EXPECT_FALSE(enabled(sheet, "BtnInnerRing"));
    // Once its outer ring is removed, the polygon may take a new one.
    click(sheet, "BtnRemove");
    select(tree, QStringLiteral("Data Set G-Polygon 1"));
    EXPECT_TRUE(enabled(sheet, "BtnOuterRing"));

    // The answer set here is the one used by the New Point click below.
    answerCoordinates(QStringLiteral("45000000"), QStringLiteral("120000000"));
    click(sheet, "BtnInnerRing");
    select(tree, QStringLiteral("Data_Set_G-Polygon_Exclusion_G-Ring"));
    click(sheet, "BtnNewPoint");
    // A coordinate is removed with its point only.
    select(tree, QStringLiteral("+45.000000"));
    EXPECT_FALSE(enabled(sheet, "BtnRemove"));
}

TEST_F(SpatialDomainSheet, RemovingAPolygonRenumbersTheOthers)
{
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    // Three polygons are numbered 1 to 3. Removing number 2 shifts 3 down to 2, and the next one
    // added takes 3.
    for (int i = 0; i < 3; ++i)
        click(sheet, "BtnPolygon");
    select(tree, QStringLiteral("Data Set G-Polygon 2"));
    click(sheet, "BtnRemove");
    EXPECT_EQ(nodeTexts(tree), (QStringList{"Data Set G-Polygon 1", "Data Set G-Polygon 2"}));
    click(sheet, "BtnPolygon");
    EXPECT_EQ(nodeTexts(tree), (QStringList{"Data Set G-Polygon 1", "Data Set G-Polygon 2", "Data Set G-Polygon 3"}));
    // Button12 empties the whole tree, so nothing is selected and the numbering starts again at 1.
    click(sheet, "Button12");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(enabled(sheet, "BtnNewPoint"));
    click(sheet, "BtnPolygon");
    EXPECT_EQ(nodeTexts(tree), (QStringList{"Data Set G-Polygon 1"}));
}

TEST_F(SpatialDomainSheet, AGRingOfFourPointsRoundTrips)
{
    // The text is read into the fixture's own sections and snapshotted, so that OK with no edits
    // can be compared against it.
    ReadMetadataText(sections, fourPointRing);
    const auto before = projectText();
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    EXPECT_EQ(nodeTexts(tree).mid(0, 5), (QStringList{"Data Set G-Polygon 1", ".Data_Set_G-Polygon_Outer_G-Ring",
                                                      "..Point", "...45.0", "...-120.0"}));
    // The closing point counts as its own point, making four.
    EXPECT_EQ(nodeTexts(tree).count(QStringLiteral("..Point")), 4);
    ok(sheet);
    EXPECT_EQ(projectText(), before);
    EXPECT_EQ(bound<TMetaSection>("trVPolygons").FillState, fsComplete);
}

TEST_F(SpatialDomainSheet, RingsAreCompleteFromFourPointsAndOnlyTheFirstFiveCount)
{
    // Each case builds an outer ring of a given size, optionally dropping one longitude, and
    // states whether the polygon is written back.
    struct Case {
        int points;
        int pointWithoutLongitude; // 0: every point has one
        bool built;
    };
    const std::vector<Case> cases{
        {3, 0, false}, {4, 0, true}, {6, 6, true}, {6, 2, false}, {0, 0, false},
    };
    for (const auto &c : cases) {
        // Bounding coordinates are always given, so the domain's completeness does not depend on
        // the polygon.
        std::string text = "Spatial_Domain:\r\n\tBounding_Coordinates:\r\n"
                           "\t\tWest_Bounding_Coordinate: -121\r\n\t\tEast_Bounding_Coordinate: -120\r\n"
                           "\t\tNorth_Bounding_Coordinate: 46\r\n\t\tSouth_Bounding_Coordinate: 45\r\n"
                           "\tData_Set_G-Polygon:\r\n\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n";
        for (int point = 1; point <= c.points; ++point) {
            text += "\t\t\tG-Ring_Latitude: 45\r\n";
            if (point != c.pointWithoutLongitude)
                text += "\t\t\tG-Ring_Longitude: -120\r\n";
        }
        // A fresh group for each case, so no case sees another's data or sheet.
        TMetaDGroup read;
        auto &domain = read.Add<TSpatialDomainDlg>();
        ReadMetadataText(read, text);
        // Applied unchanged through the sheet, as the user would.
        domain.Edit();
        // Edit opened the sheet through the installed opener, which hands it back here.
        auto &sheet = *installed.opener.openedSheet();
        ok(sheet);
        domain.UpdateFillState();
        StringTextWriter built;
        // Written at level 0 into a string, so the test can check whether the polygon survived.
        domain.WriteMetadata(built, 0);
        // The polygons are optional: the domain is complete either way.
        EXPECT_EQ(domain.FillState, fsComplete) << c.points << " points";
        EXPECT_EQ(built.text().find("Data_Set_G-Polygon") != std::string::npos, c.built)
            << c.points << " points, point " << c.pointWithoutLongitude << " without longitude";
    }
}

TEST_F(SpatialDomainSheet, NewPointOnAPointOrCoordinateGoesToTheRing)
{
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    click(sheet, "BtnPolygon");
    click(sheet, "BtnOuterRing");
    select(tree, QStringLiteral("Data_Set_G-Polygon_Outer_G-Ring"));
    answerCoordinates(QStringLiteral("45000000"), QStringLiteral("120000000"));
    click(sheet, "BtnNewPoint");
    // With a point selected, New Point adds a sibling in the ring rather than nesting inside the
    // point; the same holds for the coordinates below.
    select(tree, QStringLiteral("Point"));
    click(sheet, "BtnNewPoint");
    select(tree, QStringLiteral("+45.000000"));
    click(sheet, "BtnNewPoint");
    select(tree, QStringLiteral("-120.000000"));
    click(sheet, "BtnNewPoint");
    // Polygon 1's first child is the outer ring, and it holds all four new points.
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->childCount(), 4);
    EXPECT_EQ(nodeTexts(tree).count(QStringLiteral("..Point")), 4);

    ok(sheet);
    EXPECT_EQ(bound<TMetaSection>("trVPolygons").FillState, fsComplete);
    const auto text = projectText();
    std::size_t points = 0;
    // The project text nests the domain one level deeper than the text read, hence four tabs.
    const std::string point = "\t\t\t\tG-Ring_Latitude: +45.000000\r\n\t\t\t\tG-Ring_Longitude: -120.000000\r\n";
    // Each search restarts one character after the last match, counting every occurrence of the
    // point.
    for (auto at = text.find(point); at != std::string::npos; at = text.find(point, at + 1))
        ++points;
    EXPECT_EQ(points, 4u) << text;
}

TEST_F(SpatialDomainSheet, ACoordinateWithoutValueIsSavedEmptyNotAsItsTag)
{
    ReadMetadataText(sections, "Spatial_Domain:\r\n"
                               "\tData_Set_G-Polygon:\r\n"
                               "\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n"
                               "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude:\r\n");
    auto &sheet = open();
    // A coordinate with no value is shown by its tag name.
    EXPECT_TRUE(nodeTexts(control<QTreeWidget>(sheet, "trVPolygons")).contains(QStringLiteral("...G-Ring_Longitude")));
    ok(sheet);
    // The point keeps its latitude, and the empty longitude leaves no line at all.
    EXPECT_THAT(projectText(), HasSubstr("\t\t\t\tG-Ring_Latitude: 45.0\r\n"));
    EXPECT_THAT(projectText(), Not(HasSubstr("G-Ring_Longitude")));
}

} // namespace
} // namespace tarnwick::testing
