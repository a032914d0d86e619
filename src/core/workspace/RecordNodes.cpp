/*
 * Builds the section tree nodes of a record just added to a list by copying the shape under the
 * list's first record node. Each copy is bound to the element found at the same path in the new
 * record. The first record stays the reference for the whole recursion, so every path is taken
 * relative to it.
 */
#include "RecordNodes.h"

#include "SectionTree.h"
#include "model/ElementPath.h"
#include "model/MetaSection.h"

#include <algorithm>
#include <vector>

namespace tarnwick {

namespace {

void copySubNodes(const SectionNode &model, const TMetaDObject &modelRecord, SectionNode &copy,
                  TMetaDObject &record, int modelCount)
{
    for (int i = 0; i < modelCount; ++i) {
        const auto &modelChild = *model.child(i);
        TMetaDObject *element = nullptr;
        // A model node with no path below the first record is still copied, but bound to no
        // element.
        if (const auto path = pathBelow(modelRecord, modelChild.Data)) {
            element = follow(record, *path);
            // Lists of a new record hold only their first record: nodes of
            // the model's later records have nothing to show.
            if (!element)
                continue;
        }
        auto &child = copy.addChildLike(modelChild, element);
        auto *modelSection = elementCast<TMetaSection>(modelChild.Data);
        auto *section = elementCast<TMetaSection>(element);
        // A nested list counts as such only where the model node is that section's own TreeNode,
        // and only then is its new section pointed at the copy.
        const bool nestedList = modelSection && modelSection->TreeNode == &modelChild;
        if (nestedList && section)
            section->TreeNode = &child;
        // A new record holds only the first record of each list inside it.
        const int childCount = nestedList ? std::min(modelChild.count(), 1) : modelChild.count();
        copySubNodes(modelChild, modelRecord, child, record, childCount);
    }
}

} // namespace

SectionNode *addRecordNodes(TMetaSection &list, TMetaDObject &recordElement, const std::string &recordText)
{
    auto *listNode = list.TreeNode;
    if (!listNode)
        return nullptr;
    const auto *model = listNode->child(0);
    // An empty list has no model, so the node gets the record image, no state and no sub-nodes.
    const int image = model ? model->ImageIndex : int{NodeImage::Record};
    const int state = model ? model->StateIndex : int{NodeState::None};
    auto &node = listNode->addChild(recordText, image, state, &recordElement);
    if (model && model->Data)
        copySubNodes(*model, *model->Data, node, recordElement, model->count());
    return &node;
}

std::string nextRecordText(const TMetaSection &list, const std::string &prefix)
{
    // A list node with 3 children and the prefix "Record " gives "Record 4"; a list without a
    // TreeNode gives "Record 1".
    const int count = list.TreeNode ? list.TreeNode->count() : 0;
    return prefix + std::to_string(count + 1);
}

} // namespace tarnwick
