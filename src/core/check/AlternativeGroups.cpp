#include "AlternativeGroups.h"

#include "ElementNames.h"
#include "StandardReference.h"
#include "model/MetaSection.h"
#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(trimmed(text.substr(0, at)));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

// The reference lists repeated children in the plural ("Oblique Line Points").
bool names(std::string_view listed, const std::string &name)
{
    return equalsIgnoreCase(listed, name)
           || (listed.size() == name.size() + 1 && listed.back() == 's' && equalsIgnoreCase(listed.substr(0, name.size()), name));
}

// "Network Address or Dialup Instructions", "Detailed Descriptions and/or
// Overview Descriptions": the options of one part of a content list.
std::vector<std::string_view> optionsOf(std::string_view part)
{
    std::vector<std::string_view> options;
    for (auto either : split(part, " and/or "))
        for (auto option : split(either, " or "))
            options.push_back(option);
    return options;
}

// "Map Projection Name and the parameters of one projection": every child
// that the text does not name is one of the choices.
bool asksForOneOfTheRest(std::string_view content)
{
    return content.find(" of one ") != std::string_view::npos || content.find(" one system") != std::string_view::npos;
}

// A group without a tag or number of its own, such as the format version
// beside Format_Specification, is described in the row of the element
// holding it.
const ReferenceElement *referenceRowOf(const TMetaSection &section)
{
    for (const auto *holder = &section; holder; holder = holder->Parent()) {
        if (!holder->TagName.empty())
            return referenceElementByTag(holder->TagName);
        if (!trimmed(holder->StandardNumber).empty())
            return referenceElementByNumber(trimmed(holder->StandardNumber));
    }
    return nullptr;
}

} // namespace

std::vector<AlternativeGroup> alternativeGroupsOf(const TMetaSection &section)
{
    std::vector<AlternativeGroup> groups;
    const auto *row = referenceRowOf(section);
    if (!row)
        return groups;
    std::vector<std::string> childNames;
    for (const auto &child : section.Children)
        childNames.push_back(elementName(*child));

    std::vector<bool> named(childNames.size(), false);
    std::string content = row->Content;
    std::replace(content.begin(), content.end(), ';', ',');
    for (auto part : split(content, ",")) {
        const auto options = optionsOf(part);
        AlternativeGroup group{{}, part.find(" and/or ") != std::string_view::npos};
        for (std::size_t child = 0; child < childNames.size(); ++child) {
            const bool isNamed = std::any_of(options.begin(), options.end(),
                                             [&](std::string_view option) { return names(option, childNames[child]); });
            if (!isNamed)
                continue;
            named[child] = true;
            group.Children.push_back(static_cast<int>(child));
        }
        if (options.size() > 1 && group.Children.size() > 1)
            groups.push_back(group);
    }
    if (asksForOneOfTheRest(row->Content)) {
        AlternativeGroup rest;
        for (std::size_t child = 0; child < named.size(); ++child)
            if (!named[child] && row->Content.find(childNames[child]) == std::string::npos)
                rest.Children.push_back(static_cast<int>(child));
        if (rest.Children.size() > 1)
            groups.push_back(rest);
    }
    return groups;
}

} // namespace tarnwick
