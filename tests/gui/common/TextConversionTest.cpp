/*
 * Checks that text bytes turn into a QString and back unchanged, byte 0x81 included, and that a
 * character with no byte becomes "?".
 */
#include "common/TextConversion.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(TextConversion, Windows1252RoundTripsThroughWidgets)
{
    const std::string bytes = "Caf\xe9 \x80 \x93quoted\x94 \x81";
    const QString text = fromMetaText(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Caf\u00e9 \u20ac \u201cquoted\u201d \u0081"));
    EXPECT_EQ(toMetaText(text), bytes);
    EXPECT_EQ(toMetaText(QString::fromUtf8("\u4e2d")), "?");
}

} // namespace
} // namespace tarnwick
