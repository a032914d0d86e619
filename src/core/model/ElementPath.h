#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class TMetaDObject;

// Child indexes leading from `ancestor` down to `element`, if it lies below;
// the same path then finds the element at the same place in another record
// of the same class.
std::optional<std::vector<int>> pathBelow(const TMetaDObject &ancestor, const TMetaDObject *element);
// The element at `path` below `start`, if the record has one there.
TMetaDObject *follow(TMetaDObject &start, const std::vector<int> &path);


// The tags from the top-level section down to `element`, joined by '/'
// ("Identification_Information/Keywords/Theme/Theme_Keyword"): where a
// message tells a user to look. Elements without a tag of their own add
// nothing.
std::string tagPathOf(const TMetaDObject &element);

} // namespace tarnwick
