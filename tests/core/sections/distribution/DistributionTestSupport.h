#pragma once

#include "ElementBuilders.h"
#include "sections/distribution/DistributionInformationSection.h"
#include "workspace/Project.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::testing {

// A new project, optionally with metadata text read into it as Open does.
struct DistributionProject {
    Project project;

    DistributionProject() = default;
    explicit DistributionProject(std::string_view text)
    {
        ReadMetadataText(project.Sections(), text);
        project.UpdateFillStates();
        restoreAlternatives(project.Tree());
    }

    TDistributionInformationDynamicSection &list()
    {
        return static_cast<TDistributionInformationDynamicSection &>(*project.Sections().Items(5));
    }
    TDistributionInformationRecordSection &record(int index)
    {
        return static_cast<TDistributionInformationRecordSection &>(*list().Children.Items(index));
    }
    SectionNode &listNode() { return *project.Tree().findTopLevel("Distribution Information"); }

    // The node reached from the distribution node through these texts.
    SectionNode &node(const std::vector<std::string_view> &texts)
    {
        SectionNode *current = &listNode();
        for (auto text : texts) {
            SectionNode *next = nullptr;
            for (int i = 0; i < current->count() && !next; ++i) {
                if (current->child(i)->Text == text)
                    next = current->child(i);
            }
            if (!next)
                throw std::runtime_error("no node " + std::string(text) + " below " + current->Text.str());
            current = next;
        }
        return *current;
    }

    std::string projectText()
    {
        StringTextWriter writer;
        project.writeProject(writer);
        return writer.text();
    }
    std::string sectionText(bool build)
    {
        StringTextWriter writer;
        if (build)
            list().WriteMetadata(writer, 0);
        else
            list().WriteProject(writer, 0);
        return writer.text();
    }
};

using Lines = std::vector<std::string>;

// Metadata text of one standard order process below a distributor; `lines`
// stand two TABs in, where the process's own elements do.
inline std::string processText(const Lines &lines)
{
    std::string text = crlf({"Distribution_Information:", "\tDistributor:", "\tStandard_Order_Process:"});
    for (const auto &line : lines)
        text += "\t\t" + line + "\r\n";
    return text;
}

// One line per node below `node`: indentation by depth, text, image and,
// for alternatives, the radio mark, so that whole subtrees compare at once.
inline void outline(const SectionNode &node, int depth, std::vector<std::string> &lines)
{
    for (int i = 0; i < node.count(); ++i) {
        const auto &child = *node.child(i);
        std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + child.Text.str() + " ["
            + std::to_string(child.ImageIndex);
        if (child.StateIndex == NodeState::Chosen)
            line += ", chosen";
        else if (child.StateIndex == NodeState::Unchosen)
            line += ", unchosen";
        lines.push_back(line + "]");
        outline(child, depth + 1, lines);
    }
}

inline std::vector<std::string> outline(const SectionNode &node)
{
    std::vector<std::string> lines;
    outline(node, 0, lines);
    return lines;
}

} // namespace tarnwick::testing
