// A line that no element takes is kept where it stood, below whichever
// element of the standard it stood: saved, and saved the same once more.
#include "ElementBuilders.h"
#include "model/MetaSection.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct SectionPath {
    std::string name;
    // The headings from the top-level section down to the section.
    std::string headings;
    int depth = 0;
};

// Every tagged section of a fresh tree, with the headings that lead to it;
// untagged records are passed through to their children.
void collectSections(TMetaDGroup &children, const std::string &headings, int depth, const std::string &name,
                     std::vector<SectionPath> &paths)
{
    for (const auto &child : children) {
        auto *section = elementCast<TMetaSection>(child.get());
        if (!section)
            continue;
        if (section->TagName.empty()) {
            collectSections(section->Children, headings, depth, name, paths);
            continue;
        }
        const std::string tag(section->TagName);
        const auto lines = headings + std::string(static_cast<std::size_t>(depth), '\t') + tag + ":\r\n";
        const auto path = name.empty() ? tag : name + "/" + tag;
        paths.push_back({path, lines, depth});
        collectSections(section->Children, lines, depth + 1, path, paths);
    }
}

std::vector<SectionPath> everySection()
{
    Project project;
    std::vector<SectionPath> paths;
    collectSections(project.Sections(), {}, 0, {}, paths);
    return paths;
}

TEST(UnknownLines, BelowEverySectionAreSavedAndSavedTheSameAgain)
{
    const auto paths = everySection();
    ASSERT_GT(paths.size(), 100u);
    const std::string unknown = "Vendor_Note: kept";
    for (const auto &path : paths) {
        const auto text = path.headings + std::string(static_cast<std::size_t>(path.depth + 1), '\t') + unknown
                        + "\r\n";
        Project first;
        first.ReadText(text);
        const auto saved = testing::projectText(first.Sections());
        EXPECT_NE(saved.find(unknown), std::string::npos) << path.name << " lost the line";
        Project second;
        second.ReadText(saved);
        EXPECT_EQ(testing::projectText(second.Sections()), saved) << path.name;
    }
}

} // namespace
} // namespace tarnwick
