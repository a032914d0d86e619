#include "ProjectRoundTrip.h"
#include "XmlRoundTrip.h"
#include "support/FileBytes.h"
#include "xml/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace tarnwick {
namespace {

using Check = std::function<std::string(std::string_view)>;

// Runs every file of the folders through the check; counts the files.
int replay(const std::vector<std::filesystem::path> &folders, const Check &check)
{
    int inputs = 0;
    for (const auto &folder : folders) {
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep")
                continue;
            EXPECT_EQ(check(testing::fileBytes(entry.path())), "") << entry.path();
            ++inputs;
        }
    }
    return inputs;
}

const std::filesystem::path fuzzFolder = TARNWICK_FUZZ_DIR;

// Every input the fuzzer starts from, and every one that once failed, opens,
// saves and builds without harm, and saving it is a fixed point. One round
// trip serves all inputs, as in the fuzzer: no input may leave anything
// behind that changes the next one's result.
TEST(FuzzCorpus, EveryInputRoundTrips)
{
    fuzz::ProjectRoundTrip roundTrip;
    const auto inputs = replay({fuzzFolder / "corpus", fuzzFolder / "regressions"},
                               [&](std::string_view bytes) { return roundTrip.check(bytes); });
    EXPECT_GT(inputs, 0);
}

// The real records the XML fuzzer starts from, and every input that once
// failed, import and export without harm, and exporting is a fixed point.
TEST(FuzzCorpus, EveryXmlInputRoundTrips)
{
    fuzz::XmlRoundTrip roundTrip;
    const auto inputs = replay({testing::xmlTestData("records"), fuzzFolder / "xml-regressions"},
                               [&](std::string_view bytes) { return roundTrip.check(bytes); });
    EXPECT_GT(inputs, 0);
}

} // namespace
} // namespace tarnwick
