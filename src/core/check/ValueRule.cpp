/*
 * Turns the value column of the standard's reference into a ValueRule, and checks stored values
 * against such rules. valueRuleOf first takes the quoted words out of the text. It then looks in
 * what is left for a phrase naming a kind, and reads number ranges, a two-number choice and an
 * "above" bound from it. Text that holds only quoted words and "or" becomes a closed list.
 * valueRuleByTag reads every element of the reference into one map the first time it is called.
 * valueProblem accepts any quoted word, ignoring case, and otherwise checks the value's form and
 * then its bounds.
 */
#include "ValueRule.h"

#include "StandardReference.h"
#include "ValueForms.h"
#include "model/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <regex>
#include <unordered_map>

namespace tarnwick {

namespace {

// The phrases of the reference that name a form of value. Numbers in the
// reference are read without the user's locale, as the values are.
struct KindPhrase {
    std::string_view phrase;
    ValueKind kind;
};

// The kind is set by the first entry of this array that appears anywhere in the text, not by the
// phrase that comes first in the text; "a number or a time of day" gives Time.
constexpr KindPhrase kindPhrases[] = {
    {"a time of day", ValueKind::Time},
    {"a date", ValueKind::Date},
    {"an integer", ValueKind::Integer},
    {"a number", ValueKind::Real},
};

// Takes out each whole word "or" and then asks whether any letter or digit is left. For example,
// "Complete", or "Planned" leaves ", or " once the quoted words are gone, so it is word-only;
// "Unknown", or a date leaves "a date", so it is not.
bool isWordOnlyText(const std::string &rest)
{
    static const std::regex joiner(R"(\bor\b)");
    const auto withoutJoiners = std::regex_replace(rest, joiner, "");
    return std::none_of(withoutJoiners.begin(), withoutJoiners.end(),
                        [](unsigned char c) { return std::isalnum(c); });
}

void readNumberForms(const std::string &rest, ValueRule &rule)
{
    // Compiled when the first rule is read, not when any program using the
    // core starts.
    static const std::regex numberRange(R"((-?\d+(?:\.\d+)?) to (-?\d+(?:\.\d+)?))");
    // Matches only when the whole text is two unsigned whole numbers joined by "or", such as "0 or
    // 1".
    static const std::regex numberChoice(R"(^\s*(\d+) or (\d+)\s*$)");
    static const std::regex lowerBound(R"(above (-?\d+(?:\.\d+)?))");
    bool decimals = false;
    for (auto match = std::sregex_iterator(rest.begin(), rest.end(), numberRange); match != std::sregex_iterator();
         ++match) {
        // The pattern only matches signed digits with an optional decimal part, so realNumber
        // reads each captured bound.
        const double first = *realNumber(match->str(1));
        const double second = *realNumber(match->str(2));
        // Ends written in reverse order are swapped, so "10 to 1" stores 1 to 10.
        rule.Ranges.push_back({std::min(first, second), std::max(first, second)});
        // A decimal point in any matched range makes the whole rule Real; "0 to 100" alone makes
        // it Integer.
        decimals = decimals || match->str().find('.') != std::string::npos;
    }
    std::smatch match;
    if (std::regex_match(rest, match, numberChoice)) {
        // Each choice becomes a range of a single point: "0 or 1" gives 0 to 0 and 1 to 1.
        for (int choice : {1, 2})
            rule.Ranges.push_back({*realNumber(match.str(choice)), *realNumber(match.str(choice))});
    }
    if (std::regex_search(rest, match, lowerBound))
        rule.Above = realNumber(match.str(1));
    // Only ranges promote a rule that has no kind phrase. A bare "above" bound leaves the kind as
    // FreeText, and valueProblem then accepts anything.
    if (rule.Kind == ValueKind::FreeText && !rule.Ranges.empty())
        rule.Kind = decimals ? ValueKind::Real : ValueKind::Integer;
}

// For example, {Complete, In work} gives "Complete", "In work", with each word in quotes.
std::string quotedList(const std::vector<std::string> &words)
{
    std::string list;
    for (const auto &word : words)
        list += (list.empty() ? "\"" : ", \"") + word + "\"";
    return list;
}

// A bound as the reference writes it: "90", "-180", "0.5"; the user's
// locale does not change the decimal point.
std::string numberText(double value)
{
    std::array<char, 32> text{};
    // to_chars without a format writes the shortest text that reads back as the same number, so
    // 90.0 gives "90".
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// FreeText and Words give an empty name. valueProblem returns before asking for a name for either
// of them.
std::string formName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Date: return "a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day)";
    case ValueKind::Time: return "a time of day (hhmmss, with a real hour, minute and second)";
    case ValueKind::Real: return "a number";
    case ValueKind::Integer: return "a whole number";
    default: return "";
    }
}

bool keepsForm(ValueKind kind, std::string_view value)
{
    switch (kind) {
    case ValueKind::Date: return isCalendarDate(value);
    case ValueKind::Time: return isTimeOfDay(value);
    case ValueKind::Real: return realNumber(value).has_value();
    case ValueKind::Integer: return wholeNumber(value).has_value();
    default: return true;
    }
}

bool withinRanges(const ValueRule &rule, double number)
{
    // An empty list accepts any number. Otherwise both ends are inclusive, so -90 passes -90 to
    // 90.
    return rule.Ranges.empty() || std::any_of(rule.Ranges.begin(), rule.Ranges.end(), [number](const NumberRange &range) {
               return number >= range.Low && number <= range.High;
           });
}

std::string rangesText(const ValueRule &rule)
{
    std::string text;
    for (const auto &range : rule.Ranges)
        text += (text.empty() ? "" : " or ") + numberText(range.Low)
                + (range.Low == range.High ? "" : " to " + numberText(range.High));
    return text;
}

std::optional<std::string> boundsProblem(const ValueRule &rule, const std::string &quoted, double number)
{
    // The "above" bound is checked before the ranges, so a value failing both is reported as not
    // above.
    if (rule.Above && !(number > *rule.Above))
        return quoted + " is not above " + numberText(*rule.Above);
    if (!withinRanges(rule, number))
        return quoted + " lies outside " + rangesText(rule);
    return std::nullopt;
}

} // namespace

ValueRule valueRuleOf(std::string_view content)
{
    // Matches a pair of double quotes and captures whatever lies between them, possibly nothing.
    static const std::regex quotedWord(R"re("([^"]*)")re");
    ValueRule rule;
    const std::string text(content);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), quotedWord); match != std::sregex_iterator();
         ++match)
        rule.Words.push_back((*match)[1]);
    // The kind phrases are searched only outside the quotes, so a quoted word such as "a date"
    // does not make the rule a Date.
    const auto rest = std::regex_replace(text, quotedWord, "");
    for (const auto &[phrase, kind] : kindPhrases) {
        if (rest.find(phrase) != std::string::npos) {
            rule.Kind = kind;
            break;
        }
    }
    readNumberForms(rest, rule);
    // A text of quoted words alone becomes a closed list. Quoted words beside a kind phrase stay
    // alternatives to that form.
    if (rule.Kind == ValueKind::FreeText && !rule.Words.empty() && isWordOnlyText(rest))
        rule.Kind = ValueKind::Words;
    return rule;
}

// Read once: every value of every record checked asks for its rule.
const ValueRule *valueRuleByTag(std::string_view tag)
{
    // A function-local static is built once, on the first call, even when several threads call
    // together. The pointers returned into the map stay valid because it is never changed
    // afterwards.
    static const auto byTag = [] {
        std::unordered_map<std::string_view, ValueRule> rules;
        for (const auto &element : standardReference())
            rules.emplace(element.Tag, valueRuleOf(element.Content));
        return rules;
    }();
    const auto found = byTag.find(tag);
    return found == byTag.end() ? nullptr : &found->second;
}

std::optional<std::string> valueProblem(const ValueRule &rule, std::string_view value)
{
    // Leading and trailing blanks are not part of the value checked.
    const auto given = trimmed(value);
    if (rule.Kind == ValueKind::FreeText)
        return std::nullopt;
    // A listed word passes in any case before form is checked, so "unknown" passes a Date rule
    // that lists "Unknown".
    const bool isWord = std::any_of(rule.Words.begin(), rule.Words.end(),
                                    [given](const std::string &word) { return equalsIgnoreCase(word, given); });
    if (isWord)
        return std::nullopt;
    const auto quoted = "\"" + excerpt(given) + "\"";
    if (rule.Kind == ValueKind::Words)
        return quoted + " is not one of the standard's values " + quotedList(rule.Words);
    // The form message also names the allowed words when there are any.
    const auto orWords = rule.Words.empty() ? std::string() : " or one of " + quotedList(rule.Words);
    if (!keepsForm(rule.Kind, given))
        return quoted + " is not " + formName(rule.Kind) + orWords;
    // Only Real and Integer have bounds; a Date or Time in the right form passes.
    if (rule.Kind == ValueKind::Real || rule.Kind == ValueKind::Integer)
        return boundsProblem(rule, quoted, *realNumber(given));
    return std::nullopt;
}

} // namespace tarnwick
