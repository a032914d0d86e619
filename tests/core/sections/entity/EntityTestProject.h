/*
 * Test helper that opens a Project from metadata text and gives typed access to its entity and
 * attribute section, both through the model and through the section tree. The accessors chain
 * downward by index with static_cast. section() is the fifth top-level section,
 * detailedDescriptions() and overviews() are its first two children, and attribute and domain
 * reach deeper from there. node() and childTexts let tests name tree nodes by their captions.
 */
#pragma once

#include "model/MetaTextReader.h"
#include "model/MetaTextWriter.h"
#include "sections/entity/Attribute.h"
#include "sections/entity/AttributeDomain.h"
#include "sections/entity/DateOfAttributeValues.h"
#include "sections/entity/DetailedDescription.h"
#include "sections/entity/EntityAndAttributeSection.h"
#include "sections/entity/OverviewDescription.h"
#include "workspace/Project.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::testing {

// A project with its section tree, opened from text as Open reads a file,
// and ways into its entity and attribute section.
struct EntityProject {
    Project project;

    explicit EntityProject(std::string_view text = {})
    {
        ReadMetadataText(project.Sections(), text);
        // Fill states are updated only after the whole text is read, so the tests see the states
        // that the read values produce.
        project.UpdateFillStates();
    }

    TEntityandAttributeInformationSection &section()
    {
        // Index 4 of the project's sections is cast to the entity section without a type check.
        return static_cast<TEntityandAttributeInformationSection &>(*project.Sections().Items(4));
    }
    TDetailedDescriptionDynamicSection &detailedDescriptions()
    {
        return static_cast<TDetailedDescriptionDynamicSection &>(*section().Children.Items(0));
    }
    TOverViewDescriptionDynamicSection &overviews()
    {
        return static_cast<TOverViewDescriptionDynamicSection &>(*section().Children.Items(1));
    }
    TDetailedDescriptionRecordSection &detailedDescription(int index)
    {
        return static_cast<TDetailedDescriptionRecordSection &>(*detailedDescriptions().Children.Items(index));
    }
    TAttributeRecordSection &attribute(int description, int index)
    {
        return static_cast<TAttributeRecordSection &>(
            *detailedDescription(description).attributes().Children.Items(index));
    }
    TAttributeDomainValuesDlgSection &domain(int description, int attribute, int index)
    {
        return static_cast<TAttributeDomainValuesDlgSection &>(
            *this->attribute(description, attribute).domainValues().Children.Items(index));
    }

    // The node reached from "Entity and Attribute Information" by the texts
    // of its descendants, first match at each level.
    SectionNode &node(const std::vector<std::string> &texts = {})
    {
        // Starts at the top-level node, so an empty path returns that node. Each step takes the
        // first child whose text matches, which means duplicate captions resolve to the earlier
        // node. A step with no match throws invalid_argument naming the text and the parent.
        auto *node = project.Tree().findTopLevel("Entity and Attribute Information");
        for (const auto &text : texts) {
            SectionNode *match = nullptr;
            for (int i = 0; i < node->count() && !match; ++i) {
                if (node->child(i)->Text == text)
                    match = node->child(i);
            }
            if (!match)
                throw std::invalid_argument("no node " + text + " below " + node->Text.str());
            node = match;
        }
        return *node;
    }

    std::string projectText()
    {
        StringTextWriter writer;
        // Writes the section at indent 0 in project form. metadataText below does the same in
        // build form.
        section().WriteProject(writer, 0);
        return writer.text();
    }
    std::string metadataText()
    {
        StringTextWriter writer;
        section().WriteMetadata(writer, 0);
        return writer.text();
    }
};

// The texts of a node's children, in order.
inline std::vector<std::string> childTexts(const SectionNode &node)
{
    std::vector<std::string> texts;
    // Node captions are copied out as std::string so that they compare directly with string
    // vectors.
    for (int i = 0; i < node.count(); ++i)
        texts.push_back(node.child(i)->Text.str());
    return texts;
}

} // namespace tarnwick::testing
