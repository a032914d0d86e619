#pragma once

#include <string_view>
#include <unordered_set>

namespace tarnwick {

class TMetaDGroup;

// The tags of the memo items of an element tree: text of several lines
// stands below such a tag as the memo's own lines, while other elements
// below a tag are its children. Tags that a section carries too are left
// out, so that a section header is never taken for a memo.
using MemoTags = std::unordered_set<std::string_view>;
MemoTags memoTagsOf(const TMetaDGroup &elements);

} // namespace tarnwick
