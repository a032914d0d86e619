/*
 * Gathers memo tags by walking sections recursively through their Children only, with no deferred
 * children and no item tags, then erases every tag that a section also carries.
 */
#include "MemoTags.h"

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

namespace {

void collectTags(const TMetaDGroup &elements, MemoTags &memos, MemoTags &sections)
{
    for (const auto &element : elements) {
        // The else keeps a memo from also being taken as a section.
        if (dynamic_cast<const TMetaMemoItem *>(element.get())) {
            memos.insert(element->TagName);
        } else if (const auto *section = dynamic_cast<const TMetaSection *>(element.get())) {
            sections.insert(section->TagName);
            collectTags(section->Children, memos, sections);
        }
    }
}

} // namespace

MemoTags memoTagsOf(const TMetaDGroup &elements)
{
    MemoTags memos;
    MemoTags sections;
    collectTags(elements, memos, sections);
    for (auto tag : sections)
        memos.erase(tag);
    return memos;
}

} // namespace tarnwick
