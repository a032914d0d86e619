#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class OGRLayer;

namespace tarnwick {

// What the values of one field allow: a range of the numbers or dates
// found, the few texts found, or a description of a text with too many.
struct FieldSummary {
    enum class Domain { None, Range, Enumerated, Unrepresentable };

    std::string Label;
    Domain Kind = Domain::None;
    std::string Minimum;
    std::string Maximum;
    std::vector<std::string> Values;
    std::string Description;
};

// One layer: its name, its features counted by the standard's SDTS object
// type, and its fields.
struct LayerSummary {
    std::string Name;
    std::map<std::string, std::int64_t> ObjectCounts;
    std::vector<FieldSummary> Fields;
};

// Text fields with at most this many distinct values are enumerated.
inline constexpr std::size_t maximumEnumeratedValues = 20;

// Reads every feature of the layer once, keeping per field only its
// extremes or up to maximumEnumeratedValues + 1 distinct texts, so that
// memory does not grow with the number of features.
LayerSummary summarizeLayer(OGRLayer &layer);

} // namespace tarnwick
