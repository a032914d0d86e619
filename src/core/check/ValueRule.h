#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The forms of value the standard gives its single-value elements.
enum class ValueKind {
    FreeText, // anything; quoted words are only suggestions
    Words,    // one of the quoted words: a closed list
    Date,     // a calendar date, or one of the quoted words
    Time,     // a time of day, or one of the quoted words
    Real,     // a number, within the ranges, or one of the quoted words
    Integer,  // a whole number, within the ranges, or one of the quoted words
};

struct NumberRange {
    double Low;
    double High;
};

// What one element accepts, read from the value column of the reference.
struct ValueRule {
    ValueKind Kind = ValueKind::FreeText;
    std::vector<std::string> Words;
    // The value lies in one of them; none means any.
    std::vector<NumberRange> Ranges;
    // The value lies strictly above it.
    std::optional<double> Above;
};

// The rule that a reference's content text states, such as
// "\"Unknown\", or a date", "-90.0 to 90.0 degrees", "an integer above 1"
// or "\"Complete\", \"In work\", \"Planned\"".
ValueRule valueRuleOf(std::string_view content);

// The rule of an element of the built-in reference, by tag; none for an
// element the reference does not know.
const ValueRule *valueRuleByTag(std::string_view tag);

// Why a stored value breaks the rule, in plain words; none when it keeps it.
std::optional<std::string> valueProblem(const ValueRule &rule, std::string_view value);

} // namespace tarnwick
