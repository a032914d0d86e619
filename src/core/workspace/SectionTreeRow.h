#pragma once

#include "SectionNode.h"
#include "model/MetaElement.h"

#include <string_view>
#include <vector>

namespace tarnwick {

// One designed node of the main section tree and the element bound to it.
//
// The element is found from the element of the enclosing node (for
// top-level rows: the list of top-level sections): when `create` is set, an
// element of that class is first created at the end of its children; then
// `childPath` walks down by child index ("child 0 of a new X" is
// create = X, childPath = {0}; "record child 3" is childPath = {3}).
struct SectionTreeRow {
    int depth = 0;
    std::string_view text;
    int image = NodeImage::Key;
    int state = NodeState::None;
    TMetaClass create = nullptr;
    std::vector<int> childPath = {};
    // Overrides what the element's constructor set.
    std::string_view standardNumber = {};
    // The bound section remembers this node as its TreeNode.
    bool isTreeNode = false;
    // The bound element is the FirstRecord of the enclosing node's list.
    bool isFirstRecord = false;
    // The text that the tree shows after New refilled it from its untouched copy.
    std::string_view copyText = {};
};

using SectionTreeRows = std::vector<SectionTreeRow>;

} // namespace tarnwick
