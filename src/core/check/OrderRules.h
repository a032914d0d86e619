#pragma once

#include "Problem.h"

#include <string_view>

namespace tarnwick {

// Two values of one section that the standard orders: the value tagged
// `reportedTag` must not lie beyond the other one in the stated direction.
struct OrderRule {
    std::string_view reportedTag;
    std::string_view otherTag;
    // True: the reported value must not exceed the other; false: it must not lie below it.
    bool notAbove;
    Severity level;
    std::string_view message;
};

inline constexpr OrderRule orderRules[] = {
    {"North_Bounding_Coordinate", "South_Bounding_Coordinate", false, Severity::Error,
     "The north bounding coordinate lies south of the south bounding coordinate"},
    // A data set that crosses the 180th meridian rightly has its west edge east of its east edge.
    {"West_Bounding_Coordinate", "East_Bounding_Coordinate", true, Severity::Warning,
     "The west bounding coordinate lies east of the east bounding coordinate; this is right only for a "
     "data set that crosses the 180th meridian"},
};

} // namespace tarnwick
