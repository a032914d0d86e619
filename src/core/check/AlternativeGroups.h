#pragma once

#include <vector>

namespace tarnwick {

class TMetaSection;

// Children of a section of which the standard asks for one only, such as
// "Online Option or Offline Option", or "the parameters of one projection"
// beside a projection's name. Read from the section's row of the reference,
// so that the check asks for what the document beside the tree describes.
using AlternativeGroup = std::vector<int>; // child indexes
std::vector<AlternativeGroup> alternativeGroupsOf(const TMetaSection &section);

} // namespace tarnwick
