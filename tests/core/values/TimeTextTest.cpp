/*
 * Checks how typed times and differentials are normalised digit by digit and which text each time
 * kind gives. Blank or missing positions count as zero and digits past the field's length are
 * dropped. A part out of range is zeroed on its own while the other parts are kept.
 */
#include "values/TimeText.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

struct NormalizeCase {
    std::string typed, normalized;
};

TEST(TimeText, NormalizedTimeReadsDigitsByPosition)
{
    // The typed texts are the field's digit positions, separators removed.
    const std::vector<NormalizeCase> cases{
        {"", "00000000"},
        {"14300000", "14300000"},
        {"1430", "14300000"},
        {"23595999", "23595999"},
        {"25000000", "00000000"},
        {"24000000", "24000000"},
        {"24300000", "00300000"},
        {"24000001", "00000001"},
        {"10750000", "10000000"},
        {"10006000", "10000000"},
        {"10005900", "10005900"},
        {"10000075", "10000075"},
        {"10000099", "10000099"},
        // 9_:30 is hours 90, which is no hour.
        {"9 30", "00300000"},
        {"9_30____", "00300000"},
        {"1 3 5 7 ", "10305070"},
        {"123456789", "12345678"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedTime(c.typed), c.normalized) << '"' << c.typed << '"';
}

TEST(TimeText, NormalizedDifferentialStaysWithinTwelveHours)
{
    // A differential has four positions and at most twelve hours, and 12 only with zero minutes:
    // 1230 becomes 0030. A lone 9 sits in the first hour position and reads as 90 hours, which is
    // zeroed.
    const std::vector<NormalizeCase> cases{
        {"", "0000"},
        {"0500", "0500"},
        {"13", "0000"},
        {"1300", "0000"},
        {"1230", "0030"},
        {"1200", "1200"},
        {"1159", "1159"},
        {"0575", "0500"},
        // Minutes are zeroed first, so 12:75 is 12:00 and stays.
        {"1275", "1200"},
        {"9", "0000"},
        {"_9__", "0900"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedDifferential(c.typed), c.normalized) << '"' << c.typed << '"';
}

TEST(TimeText, TextOfEachKind)
{
    struct Case {
        TimeKind kind;
        std::string time, sign, differential, text;
    };
    // Local gives the normalised time alone, Universal appends Z, and the differential kind
    // appends the sign and the normalised differential: 0830 with +1300 gives 08300000+0000.
    const std::vector<Case> cases{
        {TimeKind::Local, "14300000", "", "", "14300000"},
        {TimeKind::LocalWithDifferential, "14300000", "-", "0500", "14300000-0500"},
        {TimeKind::LocalWithDifferential, "0830", "+", "1300", "08300000+0000"},
        {TimeKind::Universal, "23595999", "", "", "23595999Z"},
        {TimeKind::Universal, "", "", "", "00000000Z"},
        // A differential left over from another kind does not count.
        {TimeKind::Local, "2400", "+", "0100", "24000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(timeText(c.kind, c.time, c.sign, c.differential), c.text) << c.text;
}

} // namespace
} // namespace tarnwick
