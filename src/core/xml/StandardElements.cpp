#include "StandardElements.h"

#include <array>
#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>

namespace tarnwick {

namespace {

constexpr StandardElement table[] = {
#include "xml/ShortNameTable.inc"
};

// Where the 1994 edition, whose tags the text files carry, names an element
// otherwise than the 1998 edition that the XML encoding follows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> textSpellings{{
    {"Universal_Transverse_Mercator_(UTM)", "Universal_Transverse_Mercator"},
    {"Universal_Polar_Stereographic_(UPS)", "Universal_Polar_Stereographic"},
    {"State_Plane_Coordinate_System_(SPCS)", "State_Plane_Coordinate_System"},
    {"Straight_Vertical_Longitude_from_Pole", "Straight-Vertical_Longitude_from_Pole"},
}};

struct Lookup {
    std::unordered_map<std::string_view, const StandardElement *> byTag;
    std::unordered_map<std::string_view, const StandardElement *> byShortName;

    Lookup()
    {
        // The first row of a name wins: Online_Linkage stands in the citation
        // and in the metadata extensions under one short name.
        for (const auto &element : table) {
            byTag.emplace(element.Tag, &element);
            byShortName.emplace(element.ShortName, &element);
        }
        for (const auto &[tag, textTag] : textSpellings)
            byTag.emplace(textTag, byTag.at(tag));
    }
};

const Lookup &lookup()
{
    static const Lookup instance;
    return instance;
}

const StandardElement *find(const std::unordered_map<std::string_view, const StandardElement *> &map,
                            std::string_view key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// The next part of a number and the rest after its dot.
std::pair<long, std::string_view> firstPart(std::string_view number)
{
    long part = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), part);
    auto rest = number.substr(static_cast<std::size_t>(end - number.data()));
    if (!rest.empty())
        rest.remove_prefix(1);
    return {error == std::errc() ? part : 0, rest};
}

} // namespace

std::span<const StandardElement> standardElements()
{
    return table;
}

const StandardElement *standardElementByTag(std::string_view tag)
{
    return find(lookup().byTag, tag);
}

const StandardElement *standardElementByShortName(std::string_view shortName)
{
    return find(lookup().byShortName, shortName);
}

std::string_view textTagOf(const StandardElement &element)
{
    for (const auto &[tag, textTag] : textSpellings) {
        if (tag == element.Tag)
            return textTag;
    }
    return element.Tag;
}

bool isRecordSection(const StandardElement &element)
{
    return element.Number.size() == 1 && element.Number >= "1" && element.Number <= "7";
}

bool numberedDirectlyBelow(std::string_view child, std::string_view parent)
{
    // The seven sections stand below the record's root, number 0.
    if (parent == "0")
        return child.size() == 1 && child >= "1" && child <= "7";
    return child.size() > parent.size() + 1 && child.substr(0, parent.size()) == parent
        && child[parent.size()] == '.' && child.find('.', parent.size() + 1) == std::string_view::npos;
}

bool precedesInStandard(std::string_view left, std::string_view right)
{
    while (!left.empty() && !right.empty()) {
        const auto [leftPart, leftRest] = firstPart(left);
        const auto [rightPart, rightRest] = firstPart(right);
        if (leftPart != rightPart)
            return leftPart < rightPart;
        left = leftRest;
        right = rightRest;
    }
    return left.empty() && !right.empty();
}

} // namespace tarnwick
