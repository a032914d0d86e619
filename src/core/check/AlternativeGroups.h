#pragma once

#include <vector>

namespace tarnwick {

class TMetaSection;

// Children of a section of which the standard asks for one, such as
// "Geographic or Planar or Local", or "the parameters of one projection"
// beside a projection's name. Read from the section's row of the reference,
// so that the check asks for what the document beside the tree describes.
struct AlternativeGroup {
    std::vector<int> Children; // child indexes
    // "Detailed Descriptions and/or Overview Descriptions": a record may
    // give more than one of them.
    bool SeveralAllowed = false;
};
std::vector<AlternativeGroup> alternativeGroupsOf(const TMetaSection &section);

} // namespace tarnwick
