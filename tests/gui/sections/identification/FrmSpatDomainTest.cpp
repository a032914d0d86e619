#include "SheetOnElement.h"

#include "model/MetaTextReader.h"
#include "sections/identification/FrmSpatDomain.h"
#include "sections/identification/SpatialDomain.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarnwick::testing {
namespace {

using namespace Qt::StringLiterals;

class SpatialDomainSheet : public ::testing::Test {
protected:
    TestSheetHost host;
    ScriptedPrompts prompts;
    TMetaDGroup sections;
    TSpatialDomainDlg &domain = sections.Add<TSpatialDomainDlg>();

    TFrmSpatDomain &open() { return openSheet<TFrmSpatDomain>(host, domain); }

    // Answers "New Lat./Long." with the given coordinates.
    void answerCoordinates(QString latitude, QString longitude)
    {
        prompts.runDialog = [latitude, longitude](QDialog &dialog) {
            if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLatitude")))
                QTest::keyClicks(field, latitude);
            if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLongitude"))) {
                QTest::keyClicks(field, longitude);
                control<QComboBox>(dialog, "CmbLongitude").setCurrentIndex(1);
            }
            dialog.accept();
            return dialog.result();
        };
    }
};

QStringList nodeTexts(QTreeWidget &tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        for (auto *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        texts.append(QString(depth, u'.') + (*it)->text(0));
    }
    return texts;
}

void select(QTreeWidget &tree, const QString &text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree.setCurrentItem(found.first());
}

TEST_F(SpatialDomainSheet, BoundingValuesAreTypedOrComeFromTheDialog)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(0);
    answerCoordinates(QString(), QStringLiteral("122250000"));
    click(sheet, "BtnNewWest");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtWest").text(), QStringLiteral("-122.250000"));
    typeInto(sheet, "Edtsouth", QStringLiteral("-77.5"));
    click(sheet, "BtnApply");
    EXPECT_EQ(dynamic_cast<TMetaItem &>(*domain.FindByName("EdtSouth")).Value, "-77.5");
    click(sheet, "BtnClearWest");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtWest").text(), QString());
}

TEST_F(SpatialDomainSheet, RingButtonsFollowTheSelectedNode)
{
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    click(sheet, "BtnPolygon");
    EXPECT_TRUE(control<QWidget>(sheet, "BtnOuterRing").isEnabled());
    EXPECT_FALSE(control<QWidget>(sheet, "BtnNewPoint").isEnabled());
    click(sheet, "BtnOuterRing");
    EXPECT_FALSE(control<QWidget>(sheet, "BtnOuterRing").isEnabled());
    EXPECT_TRUE(control<QWidget>(sheet, "BtnInnerRing").isEnabled());

    select(tree, QStringLiteral("Data_Set_G-Polygon_Outer_G-Ring"));
    EXPECT_TRUE(control<QWidget>(sheet, "BtnNewPoint").isEnabled());
    click(sheet, "BtnRemove");
    select(tree, QStringLiteral("Data_Set_G-Polygon1"));
    EXPECT_TRUE(control<QWidget>(sheet, "BtnOuterRing").isEnabled());
}

TEST_F(SpatialDomainSheet, RemovingAPolygonRenumbersTheOthers)
{
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    for (int i = 0; i < 3; ++i)
        click(sheet, "BtnPolygon");
    select(tree, QStringLiteral("Data_Set_G-Polygon2"));
    click(sheet, "BtnRemove");
    click(sheet, "BtnPolygon");
    EXPECT_EQ(nodeTexts(tree),
              (QStringList{"Data_Set_G-Polygon1", "Data_Set_G-Polygon2", "Data_Set_G-Polygon3"}));
    click(sheet, "Button12");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(control<QWidget>(sheet, "BtnNewPoint").isEnabled());
}

TEST_F(SpatialDomainSheet, AGRingOfFourPointsRoundTrips)
{
    ReadMetadataText(sections, "Spatial_Domain:\r\n"
                             "\tData_Set_G-Polygon:\r\n"
                             "\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n"
                             "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n"
                             "\t\t\tG-Ring_Latitude: 46.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n"
                             "\t\t\tG-Ring_Latitude: 46.0\r\n\t\t\tG-Ring_Longitude: -121.0\r\n"
                             "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude: -120.0\r\n");
    const auto before = projectText(domain);
    auto &sheet = open();
    auto &tree = control<QTreeWidget>(sheet, "trVPolygons");
    EXPECT_EQ(nodeTexts(tree).mid(0, 5),
              (QStringList{"Data_Set_G-Polygon1", ".Data_Set_G-Polygon_Outer_G-Ring", "..Point", "...45.0",
                           "...-120.0"}));
    EXPECT_EQ(nodeTexts(tree).count(u"..Point"_s), 4);
    click(sheet, "BtnApply");
    EXPECT_EQ(projectText(domain), before);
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
    select(tree, QStringLiteral("Point"));
    click(sheet, "BtnNewPoint");
    select(tree, QStringLiteral("45.000000"));
    click(sheet, "BtnNewPoint");
    select(tree, QStringLiteral("Point"));
    click(sheet, "BtnNewPoint");
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->childCount(), 4);

    click(sheet, "BtnApply");
    domain.UpdateFillState();
    EXPECT_EQ(domain.FindByName("trVPolygons")->FillState, fsComplete);
    const auto text = projectText(domain);
    std::size_t latitudes = 0;
    for (auto at = text.find("G-Ring_Latitude: 45.000000"); at != std::string::npos;
         at = text.find("G-Ring_Latitude: 45.000000", at + 1))
        ++latitudes;
    EXPECT_EQ(latitudes, 4u) << text;
}

TEST_F(SpatialDomainSheet, ACoordinateWithoutValueIsSavedEmptyNotAsItsTag)
{
    ReadMetadataText(sections, "Spatial_Domain:\r\n"
                             "\tData_Set_G-Polygon:\r\n"
                             "\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n"
                             "\t\t\tG-Ring_Latitude: 45.0\r\n\t\t\tG-Ring_Longitude:\r\n");
    auto &sheet = open();
    EXPECT_TRUE(nodeTexts(control<QTreeWidget>(sheet, "trVPolygons")).contains(u"...G-Ring_Longitude"_s));
    click(sheet, "BtnApply");
    EXPECT_EQ(projectText(domain).find("G-Ring_Longitude: G-Ring_Longitude"), std::string::npos)
        << projectText(domain);
}

} // namespace
} // namespace tarnwick::testing
