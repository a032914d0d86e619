/*
 * Builds the section tree from flat rows given in display order, keeping a stack of the nodes that
 * enclose the current depth. Each row's element is created or walked to from the enclosing node's
 * element, a node is added for it, and the row's flags are then copied onto the bound section or
 * list.
 */
#include "SectionTreeBuilder.h"

#include "SectionTree.h"
#include "model/MetaSection.h"

#include <stdexcept>

namespace tarnwick {

namespace {

// Each index must name an existing child of a section, else logic_error; an empty path returns the
// element itself.
TMetaDObject *walk(TMetaDObject *element, const std::vector<int> &childPath)
{
    for (int index : childPath) {
        auto *section = elementCast<TMetaSection>(element);
        element = section ? section->Children.Items(index) : nullptr;
        if (!element)
            throw std::logic_error("section tree row names a child that does not exist");
    }
    return element;
}

// Top-level rows create in the list of top-level sections; deeper rows start at the enclosing
// element, first creating a child when create is set.
TMetaDObject *boundElement(const SectionTreeRow &row, TMetaDGroup &sections, TMetaDObject *enclosing)
{
    if (row.depth == 0)
        return walk(&sections.Create(row.create), row.childPath);
    auto *owner = elementCast<TMetaSection>(enclosing);
    if (!owner)
        throw std::logic_error("section tree row below a node without a section");
    TMetaDObject *start = row.create ? &owner->Children.Create(row.create) : owner;
    return walk(start, row.childPath);
}

} // namespace

void BuildSectionTree(SectionTree &tree, TMetaDGroup &sections, const SectionTreeRows &rows, TreeTexts texts)
{
    // enclosing[d] is the parent for rows of depth d: after a depth-1 row it holds three nodes,
    // and a following depth-0 row trims it back to the root.
    std::vector<SectionNode *> enclosing{&tree.root()};
    for (const auto &row : rows) {
        enclosing.resize(static_cast<std::size_t>(row.depth) + 1);
        auto *parentNode = enclosing.back();
        auto *element = boundElement(row, sections, parentNode->Data);
        // The copy's text is used only when one is given.
        const auto text = (texts == TreeTexts::Copy && !row.copyText.empty()) ? row.copyText : row.text;
        auto &node = parentNode->addChild(text, row.image, row.state, element);
        enclosing.push_back(&node);

        auto *section = elementCast<TMetaSection>(element);
        if (section && !row.standardNumber.empty())
            section->StandardNumber = row.standardNumber;
        if (section && row.isTreeNode)
            section->TreeNode = &node;
        // Has effect only when the enclosing element is a dynamic section.
        if (row.isFirstRecord) {
            if (auto *list = elementCast<TMetaDynamicSection>(parentNode->Data))
                list->FirstRecord = element;
        }
    }
}

void BuildSectionTree(SectionTree &tree, TMetaDGroup &sections, TreeTexts texts)
{
    BuildSectionTree(tree, sections, sectionTreeRows(), texts);
}

} // namespace tarnwick
