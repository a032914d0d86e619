#pragma once

#include <string_view>
#include <unordered_set>

namespace tarnwick {

class TMetaDGroup;

// The tags of the leaves of an element tree, which hold values rather than
// child elements. Text of several lines stands below a memo's tag as the
// memo's own lines. Tags that a section carries too are left out, so that a
// section header is never taken for a value.
struct LeafTags {
    std::unordered_set<std::string_view> Memos;
    // Items and memos.
    std::unordered_set<std::string_view> Values;
};
LeafTags leafTagsOf(const TMetaDGroup &elements);

} // namespace tarnwick
