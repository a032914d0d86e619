/*
 * Test helpers that find elements of a filled project's section tree by tag and read item values
 * from them. firstWithTag searches one group depth first. elementAt chains such searches along a
 * tag path, each one starting below the element matched before it. valueAt turns the element at a
 * path into one string, and valuesBelow gathers the values of a tag under an element, skipping
 * inactive branches.
 */
#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "workspace/Project.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Looks elements of a filled project up by their tags.
namespace tarnwick::testing {

// Pre-order search: each element's own tag is checked before its section children are searched, so
// a match higher in a branch wins over a deeper one. An empty group or no match gives null.
inline TMetaDObject *firstWithTag(const TMetaDGroup &elements, std::string_view tag)
{
    for (const auto &element : elements) {
        if (element->TagName == tag)
            return element.get();
        if (const auto *section = dynamic_cast<const TMetaSection *>(element.get())) {
            if (auto *found = firstWithTag(section->Children, tag))
                return found;
        }
    }
    return nullptr;
}

// The element reached through tags, each the first below the one before.
inline TMetaDObject *elementAt(Project &project, std::initializer_list<std::string_view> tags)
{
    TMetaDObject *element = nullptr;
    const TMetaDGroup *below = &project.Sections();
    for (const auto tag : tags) {
        // below becomes null once a match is not a section, so any further tag yields null. For
        // example, in {"Citation", "Title", "X"}, Title is an item, so X finds nothing.
        element = below ? firstWithTag(*below, tag) : nullptr;
        if (!element)
            return nullptr;
        const auto *section = dynamic_cast<const TMetaSection *>(element);
        below = section ? &section->Children : nullptr;
    }
    return element;
}

// A failed path, or one ending at a non-item, gives "(missing)". A memo item gives only its first
// line, or an empty string when it has no lines.
inline std::string valueAt(Project &project, std::initializer_list<std::string_view> tags)
{
    const auto *item = dynamic_cast<const TMetaItem *>(elementAt(project, tags));
    if (!item)
        return "(missing)";
    if (const auto *memo = dynamic_cast<const TMetaMemoItem *>(item))
        return memo->Lines.empty() ? std::string() : memo->Lines.front();
    return item->Value;
}

// The values of every item with the tag below the element, in tree order,
// of the chosen alternatives only.
inline void collectValues(const TMetaDObject &element, std::string_view tag, std::vector<std::string> &values)
{
    // An inactive element is skipped together with everything below it, so values of unchosen
    // alternatives never appear.
    if (!element.Active)
        return;
    if (const auto *item = dynamic_cast<const TMetaItem *>(&element)) {
        if (item->TagName == tag)
            values.push_back(item->Value);
        return;
    }
    if (const auto *section = dynamic_cast<const TMetaSection *>(&element)) {
        for (const auto &child : section->Children)
            collectValues(*child, tag, values);
    }
}

inline std::vector<std::string> valuesBelow(const TMetaDObject *element, std::string_view tag)
{
    std::vector<std::string> values;
    if (element)
        collectValues(*element, tag, values);
    return values;
}

} // namespace tarnwick::testing
