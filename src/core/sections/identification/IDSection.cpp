/*
 * Builds the mandatory top-level Identification_Information section; this constructor adds no
 * children.
 */
#include "IDSection.h"

namespace tarnwick {

TIDSection::TIDSection()
    : TopLevelSection({.TagName = "Identification_Information", .Obligation = Mandatory})
{
}

} // namespace tarnwick
