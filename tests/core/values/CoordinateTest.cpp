/*
 * Checks how latitude and longitude values turn typed digit positions and a sign into the field's
 * digits, an out-of-range flag and a signed decimal text, and how a hemisphere box's text gives
 * the sign. Table cases run through checkCoordinate, which sets the value and then reads the three
 * results. Latitudes keep two degree digits and at most ninety, longitudes three and at most 180.
 * Past the limit every digit comes back zero, the sign is kept and the flag is set.
 */
#include "values/Coordinate.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

// One table row: the digit positions and sign given to SetValue, then the field digits, flag and
// text expected back.
struct CoordinateCase {
    std::string typed, sign;
    std::string field; // what the field shows after it was left
    bool outOfRange;
    std::string text;
};

// Takes a TLatitude reference, yet the longitude test passes a TLongitude here too, so both go
// through the same three readers.
void checkCoordinate(TLatitude &coordinate, const CoordinateCase &c)
{
    coordinate.SetValue(c.typed, c.sign);
    EXPECT_EQ(coordinate.fieldDigits(), c.field) << c.typed;
    // Read after fieldDigits: SetValue alone leaves the flag false even for 95, as the GetDegrees
    // test shows, so an expected true here relies on the range check made by the earlier call.
    EXPECT_EQ(coordinate.OutOfRange, c.outOfRange) << c.typed;
    EXPECT_EQ(coordinate.text(), c.text) << c.typed;
}

TEST(Coordinate, LatitudeReadsTwoDegreeDigitsAndStaysWithinNinety)
{
    // The typed texts are the field's digit positions, the point removed.
    const std::vector<CoordinateCase> cases{
        {"45500000", "-", "45500000", false, "-45.500000"},
        {"08500000", "+", "08500000", false, "+08.500000"},
        // 8_.5: the blank is a zero in the second degree position.
        {"8 5", "+", "80500000", false, "+80.500000"},
        {"4_5", "+", "40500000", false, "+40.500000"},
        {"", "+", "00000000", false, "+00.000000"},
        {"90000000", "+", "90000000", false, "+90.000000"},
        {"90000001", "+", "00000000", true, "+00.000000"},
        {"91", "-", "00000000", true, "-00.000000"},
        {"89999999", "-", "89999999", false, "-89.999999"},
        {"123456789", "+", "12345678", false, "+12.345678"},
    };
    for (const auto &c : cases) {
        // A fresh latitude per case, so no flag or sign from the case before can carry over.
        TLatitude latitude;
        checkCoordinate(latitude, c);
    }
}

TEST(Coordinate, LongitudeReadsThreeDegreeDigitsAndStaysWithin180)
{
    const std::vector<CoordinateCase> cases{
        {"122250000", "-", "122250000", false, "-122.250000"},
        {"180000000", "+", "180000000", false, "+180.000000"},
        {"1805", "+", "000000000", true, "+000.000000"},
        {"181", "-", "000000000", true, "-000.000000"},
        {"179999999", "+", "179999999", false, "+179.999999"},
        {"9", "+", "000000000", true, "+000.000000"},
        {"0 9", "+", "009000000", false, "+009.000000"},
    };
    // A lone 9 fills the first of three degree positions and reads as 900, so it is out of range,
    // while 0 9 gives 009. In the same way, 1805 is 180.5 degrees, just past the limit.
    for (const auto &c : cases) {
        TLongitude longitude;
        checkCoordinate(longitude, c);
    }
}

TEST(Coordinate, GetDegreesFlagsAndSetValueClearsOutOfRange)
{
    TLatitude latitude;
    latitude.SetValue("95", "+");
    // Degrees and Fraction hold the typed parts unchecked, the fraction filled out to six zeros;
    // only GetDegrees compares 95 with ninety.
    EXPECT_EQ(latitude.Degrees, "95");
    EXPECT_EQ(latitude.Fraction, "000000");
    EXPECT_FALSE(latitude.OutOfRange);
    // GetDegrees does the range check: 95 is over ninety, so it returns zeros and sets the flag as
    // a side effect.
    EXPECT_EQ(latitude.GetDegrees(), "00");
    EXPECT_TRUE(latitude.OutOfRange);

    // A new SetValue clears the flag left by the call before and replaces the sign.
    latitude.SetValue("45", "-");
    EXPECT_FALSE(latitude.OutOfRange);
    EXPECT_EQ(latitude.GetDegrees(), "45");
    EXPECT_EQ(latitude.Sign, "-");

    TLongitude longitude;
    longitude.SetValue("200", "+");
    // Three typed digits make 200 degrees, past 180, so all three come back zero.
    EXPECT_EQ(longitude.GetDegrees(), "000");
    EXPECT_TRUE(longitude.OutOfRange);
}

TEST(Coordinate, HemisphereSignComesFromTheBoxText)
{
    struct Case {
        std::string box, sign;
    };
    const std::vector<Case> cases{
        {"+ North", "+"}, {"- South", "-"}, {"+ East", "+"}, {"- West", "-"},
        {"", "+"},        {"  ", "+"},      {" -", "-"},     {"South", "-"},
        {"west", "-"},    {"North", "+"},   {"e", "+"},
    };
    // A minus sign after blanks, or the words South and west in either case, give minus; empty,
    // blank, North, East and e give plus.
    for (const auto &c : cases)
        EXPECT_EQ(hemisphereSign(c.box), c.sign) << '"' << c.box << '"';
}

} // namespace
} // namespace tarnwick
