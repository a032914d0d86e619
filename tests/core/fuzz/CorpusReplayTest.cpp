#include "ProjectRoundTrip.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnwick {
namespace {

// Every input the fuzzer starts from, and every one that once failed, opens,
// saves and builds without harm, and saving it is a fixed point.
TEST(FuzzCorpus, EveryInputRoundTrips)
{
    int inputs = 0;
    for (const auto *folder : {"corpus", "regressions"}) {
        const auto path = std::filesystem::path(TARNWICK_FUZZ_DIR) / folder;
        for (const auto &entry : std::filesystem::directory_iterator(path)) {
            if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep")
                continue;
            EXPECT_EQ(fuzz::checkProjectRoundTrip(testing::fileBytes(entry.path())), "") << entry.path();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

} // namespace
} // namespace tarnwick
