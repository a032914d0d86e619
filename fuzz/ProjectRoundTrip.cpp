#include "ProjectRoundTrip.h"

#include "model/MetaTextWriter.h"
#include "workspace/Project.h"

#include <algorithm>

namespace tarnwick::fuzz {

namespace {

struct Saved {
    std::string project;
    std::string metadata;
};

Saved openAndSave(std::string_view text)
{
    Project project;
    project.ReadText(text);
    StringTextWriter projectText;
    project.writeProject(projectText);
    StringTextWriter metadataText;
    project.writeMetadata(metadataText);
    return {projectText.text(), metadataText.text()};
}

} // namespace

std::string checkProjectRoundTrip(std::string_view bytes)
{
    const auto first = openAndSave(bytes);
    const auto second = openAndSave(first.project);
    if (second.project == first.project)
        return {};
    const auto [firstDifference, unused] =
        std::mismatch(first.project.begin(), first.project.end(), second.project.begin(), second.project.end());
    const auto offset = static_cast<std::size_t>(firstDifference - first.project.begin());
    const auto context = [offset](const std::string &text) {
        const auto start = offset > 80 ? offset - 80 : 0;
        return text.substr(start, 160);
    };
    return "saving is not a fixed point at byte " + std::to_string(offset) + "\nfirst save:\n"
        + context(first.project) + "\nsecond save:\n" + context(second.project);
}

} // namespace tarnwick::fuzz
