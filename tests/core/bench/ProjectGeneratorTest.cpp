#include "../../../bench/ProjectGenerator.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

#include <map>

namespace tarnwick {
namespace {

// Each value line ("Tag: value") of a text and how often it occurs.
std::map<std::string, int> valueLines(std::string_view text)
{
    std::map<std::string, int> lines;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        const auto line = trimmed(text.substr(0, end));
        if (line.find(": ") != std::string_view::npos)
            ++lines[std::string(line)];
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

// The benchmark measures only what the section elements really read: every
// value the generator writes comes back, as often, when the project is saved.
TEST(ProjectGenerator, EveryGeneratedValueIsReadAndSaved)
{
    const bench::ProjectShape shape{.detailedDescriptions = 2,
                                    .attributesPerDescription = 3,
                                    .domainValuesPerAttribute = 4,
                                    .sources = 2,
                                    .processSteps = 3,
                                    .keywords = 3,
                                    .originators = 3,
                                    .distributors = 2};
    const auto generated = bench::generateProject(shape);
    Project project;
    project.ReadText(generated);
    StringTextWriter saved;
    project.writeProject(saved);

    const auto expected = valueLines(generated);
    const auto actual = valueLines(saved.text());
    for (const auto &[line, count] : expected) {
        const auto found = actual.find(line);
        EXPECT_EQ(found == actual.end() ? 0 : found->second, count) << line;
    }
}

} // namespace
} // namespace tarnwick
