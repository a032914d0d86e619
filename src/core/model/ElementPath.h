#pragma once

#include <optional>
#include <vector>

namespace tarnwick {

class TMetaDObject;

// Child indexes leading from `ancestor` down to `element`, if it lies below;
// the same path then finds the element at the same place in another record
// of the same class.
std::optional<std::vector<int>> pathBelow(const TMetaDObject &ancestor, const TMetaDObject *element);
// The element at `path` below `start`, if the record has one there.
TMetaDObject *follow(TMetaDObject &start, const std::vector<int> &path);

} // namespace tarnwick
