#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Node texts from a top-level node down, as the user opens them.
using NodePath = std::vector<std::string>;

// The node reached from that path through the nodes named.
inline NodePath below(NodePath path, std::initializer_list<std::string> more)
{
    path.insert(path.end(), more);
    return path;
}

} // namespace tarnwick::testing
