#include "RecordNodes.h"

#include "SectionTree.h"
#include "model/MetaSection.h"

#include <optional>
#include <vector>

namespace tarnwick {

namespace {

// Child indexes leading from `ancestor` down to `element`, if it lies below.
std::optional<std::vector<int>> pathBelow(const TMetaDObject &ancestor, const TMetaDObject *element)
{
    std::vector<int> path;
    for (; element && element != &ancestor; element = element->Parent())
        path.insert(path.begin(), element->Index());
    if (!element)
        return std::nullopt;
    return path;
}

TMetaDObject *follow(TMetaDObject &start, const std::vector<int> &path)
{
    TMetaDObject *element = &start;
    for (int index : path) {
        auto *section = dynamic_cast<TMetaSection *>(element);
        element = section ? section->Children.Items(index) : nullptr;
        if (!element)
            return nullptr;
    }
    return element;
}

void copySubNodes(const SectionNode &model, const TMetaDObject &modelRecord, SectionNode &copy,
                  TMetaDObject &record)
{
    for (int i = 0; i < model.count(); ++i) {
        const auto &modelChild = *model.child(i);
        TMetaDObject *element = nullptr;
        if (const auto path = pathBelow(modelRecord, modelChild.Data)) {
            element = follow(record, *path);
            // Lists of a new record hold only their first record: nodes of
            // the model's later records have nothing to show.
            if (!element)
                continue;
        }
        auto &child = copy.addChild(modelChild.Text, modelChild.ImageIndex, modelChild.StateIndex, element);
        auto *modelSection = dynamic_cast<TMetaSection *>(modelChild.Data);
        auto *section = dynamic_cast<TMetaSection *>(element);
        if (modelSection && section && modelSection->TreeNode == &modelChild)
            section->TreeNode = &child;
        copySubNodes(modelChild, modelRecord, child, record);
    }
}

} // namespace

SectionNode *addRecordNodes(TMetaSection &list, TMetaDObject &recordElement, const std::string &recordText)
{
    auto *listNode = list.TreeNode;
    if (!listNode)
        return nullptr;
    const auto *model = listNode->child(0);
    auto &node = listNode->addChild(recordText, model ? model->ImageIndex : NodeImage::Record,
                                    model ? model->StateIndex : NodeState::None, &recordElement);
    if (model && model->Data)
        copySubNodes(*model, *model->Data, node, recordElement);
    return &node;
}

std::string nextRecordText(const TMetaSection &list, const std::string &prefix)
{
    const int count = list.TreeNode ? list.TreeNode->count() : 0;
    return prefix + std::to_string(count + 1);
}

} // namespace tarnwick
