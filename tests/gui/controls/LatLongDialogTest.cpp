/*
 * Tests the latitude and longitude dialog. A DialogScript types into the coordinate fields and
 * picks the hemispheres by keyboard, and the signed texts are read after OK. Other tests check
 * which rows each kind shows, the first entries of the hemisphere boxes, and what a field shows
 * after Tab.
 */
#include "controls/LatLongDialog.h"
#include "GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

struct CoordinateEntry {
    QString keys;       // typed into the field; a blank moves one position on
    int hemisphere = 0; // entry of the hemisphere box
};

// Types the keys, then moves the hemisphere box to its first entry and steps down hemisphere
// times, so 1 picks the second entry, South or West.
void enterCoordinate(QDialog &dialog, const char *field, const char *box,
                     const CoordinateEntry &entry)
{
    typeInto(childOf<QLineEdit>(dialog, field), entry.keys);
    auto &hemisphere = childOf<QComboBox>(dialog, box);
    hemisphere.setFocus();
    QTest::keyClick(&hemisphere, Qt::Key_Home);
    for (int i = 0; i < entry.hemisphere; ++i)
        QTest::keyClick(&hemisphere, Qt::Key_Down);
}

TEST(LatLongDialog, ReturnsSignedDecimalDegrees)
{
    struct Case {
        CoordinateEntry latitude, longitude;
        QString latitudeText, longitudeText;
    };
    // Each text has a sign, two or three integer digits and six decimals. A value above 90 or 180
    // becomes zero, yet the chosen hemisphere still signs it, as in -000.000000; empty fields give
    // plus zero.
    const std::vector<Case> cases{
        {{"45.5", 1}, {"122.25", 1}, "-45.500000", "-122.250000"},
        {{"08.5", 0}, {"007.125", 0}, "+08.500000", "+007.125000"},
        // Digits count by position: 8_.5 is 80.5, and a longitude of 8__
        // is 800, which is out of range and becomes zero.
        {{"8 .5"}, {"8  .5"}, "+80.500000", "+000.000000"},
        {{"007.125"}, {"7.125"}, "+00.712500", "+000.000000"},
        {{"90.000001"}, {"180.5", 1}, "+00.000000", "-000.000000"},
        {{"90"}, {"180"}, "+90.000000", "+180.000000"},
        {{""}, {""}, "+00.000000", "+000.000000"},
    };
    // Each case gets its own script and dialog, and the script stays installed until the end of
    // the pass, covering its one execDialog.
    for (const auto &c : cases) {
        DialogScript prompts([&](QDialog &dialog) {
            enterCoordinate(dialog, "EdtLatitude", "CmbLatitude", c.latitude);
            enterCoordinate(dialog, "EdtLongitude", "CmbLongitude", c.longitude);
        });
        TLatLongDialog dialog(nullptr, LatLongKind::Both);
        ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.GetLatitudeText(), c.latitudeText) << c.latitude.keys.toStdString();
        EXPECT_EQ(dialog.GetLongitudeText(), c.longitudeText) << c.longitude.keys.toStdString();
    }
}

TEST(LatLongDialog, ShowsOnlyTheRowsOfItsKind)
{
    struct Case {
        LatLongKind kind;
        bool latitude, longitude;
    };
    const std::vector<Case> cases{
        {LatLongKind::Both, true, true},
        {LatLongKind::Latitude, true, false},
        {LatLongKind::Longitude, false, true},
    };
    for (const auto &c : cases) {
        TLatLongDialog dialog(nullptr, c.kind);
        // The dialog is shown because isVisible is false for the children of a hidden window.
        showActive(dialog);
        EXPECT_EQ(dialog.windowTitle(), "New Lat./Long.");
        auto *latitude = dialog.findChild<QLineEdit *>("EdtLatitude");
        auto *longitude = dialog.findChild<QLineEdit *>("EdtLongitude");
        // A missing field counts as hidden, so a kind may either hide a row or leave it out.
        EXPECT_EQ(latitude && latitude->isVisible(), c.latitude);
        EXPECT_EQ(longitude && longitude->isVisible(), c.longitude);
    }
}

TEST(LatLongDialog, HemisphereBoxesStartNorthAndEast)
{
    TLatLongDialog dialog(nullptr, LatLongKind::Both);
    const auto &latitude = childOf<QComboBox>(dialog, "CmbLatitude");
    const auto &longitude = childOf<QComboBox>(dialog, "CmbLongitude");
    EXPECT_EQ(latitude.currentText(), "+ North");
    EXPECT_EQ(latitude.itemText(1), "- South");
    EXPECT_EQ(longitude.currentText(), "+ East");
    EXPECT_EQ(longitude.itemText(1), "- West");
    // The box is editable, which lets a test type the hemisphere as text.
    EXPECT_TRUE(latitude.isEditable());
}

TEST(LatLongDialog, LeavingAFieldShowsAnOutOfRangeValueAsZero)
{
    TLatLongDialog dialog(nullptr, LatLongKind::Both);
    // Each row types into a field and tabs away. The shown value gets a degree sign, 90.000001 and
    // 180.5 show as zero, and 4_.5 reads 40.5 because digits count by position.
    expectShownAfterLeaving(dialog, {
                                        {"EdtLatitude", "90.000001", "00.000000\u00b0"},
                                        {"EdtLatitude", "90", "90.000000\u00b0"},
                                        {"EdtLatitude", "4 .5", "40.500000\u00b0"},
                                        {"EdtLongitude", "180.5", "000.000000\u00b0"},
                                        {"EdtLongitude", "179.999999", "179.999999\u00b0"},
                                    });
}

TEST(LatLongDialog, TypedHemisphereGivesTheSign)
{
    struct Case {
        QString typed, text;
    };
    // Typing South gives the minus sign, while empty or unknown text keeps the plus.
    const std::vector<Case> cases{
        {"South", "-45.000000"},
        {"", "+45.000000"},
        {"x", "+45.000000"},
    };
    for (const auto &c : cases) {
        DialogScript prompts([&](QDialog &dialog) {
            typeInto(childOf<QLineEdit>(dialog, "EdtLatitude"), "45");
            auto &hemisphere = childOf<QComboBox>(dialog, "CmbLatitude");
            // typeInto works on the box's own line edit, since the box is editable.
            typeInto(*hemisphere.lineEdit(), c.typed);
        });
        TLatLongDialog dialog(nullptr, LatLongKind::Latitude);
        ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.GetLatitudeText(), c.text) << c.typed.toStdString();
    }
}

} // namespace
} // namespace tarnwick
