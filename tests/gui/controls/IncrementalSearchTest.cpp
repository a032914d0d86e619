/*
 * Checks that IncrementalSearch joins keys while each comes within 2000 ms of the one before,
 * starts anew after a longer gap or clear(), and holds 32 characters.
 */
#include "controls/IncrementalSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

TEST(IncrementalSearch, KeysAddUpUntilAPauseOfMoreThanTwoSeconds)
{
    struct Key {
        QString typed;
        quint64 msecs;
        QString searchText;
    };
    // 12100 is exactly 2000 ms after 10100 and still adds; 14101 is 2001 ms later and restarts at
    // "N".
    const std::vector<Key> keys{
        {"C", 10000, "C"}, {"o", 10100, "Co"}, {"m", 12100, "Com"},
        {"N", 14101, "N"}, {"o", 14200, "No"},
    };
    IncrementalSearch search;
    for (const Key &key : keys)
        EXPECT_EQ(search.type(key.typed, key.msecs), key.searchText) << key.msecs;
    search.clear();
    EXPECT_EQ(search.type("E", 14300), "E");
}

TEST(IncrementalSearch, HoldsAtMost32Characters)
{
    IncrementalSearch search;
    for (int i = 0; i < 40; ++i)
        search.type("x", 5000 + i);
    EXPECT_EQ(search.type("y", 5100), QString(32, 'x'));
}

} // namespace
} // namespace tarnwick
