/*
 * Locates elements of the record tree by child indexes and by tags, both found by walking Parent
 * links up from the element.
 */
#include "ElementPath.h"

#include "MetaSection.h"

namespace tarnwick {

namespace {

// Trees show the first records of their lists, which a search from the end
// of a long list would reach last.
int indexOf(const TMetaDObject &element)
{
    const auto *list = element.Collection();
    // Checking for the first item by identity spares the call of Index in that common case.
    return list && list->Items(0) == &element ? 0 : element.Index();
}

} // namespace

std::optional<std::vector<int>> pathBelow(const TMetaDObject &ancestor, const TMetaDObject *element)
{
    std::vector<int> path;
    // Each step prepends its index, so the path reads from the ancestor down. The ancestor itself
    // gives an empty path; a null element, or climbing past the top, gives none.
    for (; element && element != &ancestor; element = element->Parent())
        path.insert(path.begin(), indexOf(*element));
    if (!element)
        return std::nullopt;
    return path;
}

TMetaDObject *follow(TMetaDObject &start, const std::vector<int> &path)
{
    TMetaDObject *element = &start;
    for (int index : path) {
        // Only sections have children, so a leaf reached before the path ends, or a null item,
        // gives null.
        auto *section = elementCast<TMetaSection>(element);
        element = section ? section->Children.Items(index) : nullptr;
        if (!element)
            return nullptr;
    }
    return element;
}

std::string tagPathOf(const TMetaDObject &element)
{
    std::string path;
    for (const auto *at = &element; at; at = at->Parent()) {
        const std::string_view tag = at->TagName;
        if (tag.empty())
            continue;
        // Prepending as the walk climbs puts the top tag first, so "Theme" above "Theme_Keyword"
        // gives "Theme/Theme_Keyword".
        path.insert(0, path.empty() ? std::string(tag) : std::string(tag) + "/");
    }
    return path;
}

} // namespace tarnwick
