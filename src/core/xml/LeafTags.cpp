#include "LeafTags.h"

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

namespace {

void collectTags(const TMetaDGroup &elements, LeafTags &leaves, std::unordered_set<std::string_view> &sections)
{
    for (const auto &element : elements) {
        if (elementCast<const TMetaMemoItem>(element.get()))
            leaves.Memos.insert(element->TagName);
        if (elementCast<const TMetaItem>(element.get())) {
            leaves.Values.insert(element->TagName);
        } else if (const auto *section = elementCast<const TMetaSection>(element.get())) {
            sections.insert(section->TagName);
            collectTags(section->Children, leaves, sections);
        }
    }
}

} // namespace

LeafTags leafTagsOf(const TMetaDGroup &elements)
{
    LeafTags leaves;
    std::unordered_set<std::string_view> sections;
    collectTags(elements, leaves, sections);
    for (auto tag : sections) {
        leaves.Memos.erase(tag);
        leaves.Values.erase(tag);
    }
    return leaves;
}

} // namespace tarnwick
