/*
 * Collects the tags of an element tree's leaves in one recursive walk: memo items go into Memos,
 * items into Values, and each section's tag into a set of its own. The walk descends into each
 * section's children and its deferred children. Once the walk is done, each section tag is erased
 * from both leaf sets.
 */
#include "LeafTags.h"

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

namespace {

struct TagCollector {
    LeafTags leaves;
    std::unordered_set<std::string_view> sections;
    // Each group of deferred children is walked once, however many
    // sections it stands for.
    std::unordered_set<const TMetaDGroup *> deferredSeen;

    void collect(const TMetaDGroup &elements)
    {
        for (const auto &element : elements) {
            if (elementCast<const TMetaMemoItem>(element.get()))
                leaves.Memos.insert(element->TagName);
            if (elementCast<const TMetaItem>(element.get())) {
                leaves.Values.insert(element->TagName);
            } else if (const auto *section = elementCast<const TMetaSection>(element.get())) {
                sections.insert(section->TagName);
                collect(section->Children);
                const auto *deferred = section->deferredChildren();
                // insert(...).second is false for a group already walked, so a deferred group
                // shared by several sections is collected only once.
                if (deferred && deferredSeen.insert(deferred).second)
                    collect(*deferred);
            }
        }
    }
};

} // namespace

LeafTags leafTagsOf(const TMetaDGroup &elements)
{
    TagCollector collector;
    collector.collect(elements);
    auto &leaves = collector.leaves;
    // Erasing happens only after the whole walk, so a section met after a leaf of the same tag
    // still removes that tag.
    for (auto tag : collector.sections) {
        leaves.Memos.erase(tag);
        leaves.Values.erase(tag);
    }
    return std::move(leaves);
}

} // namespace tarnwick
