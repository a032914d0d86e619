#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::testing {

// An element with child elements, as a reader of the record sees it: where
// it stands and the values of the leaves directly below it.
struct XmlGroup {
    // Element names from the root, as "metadata/idinfo/citation/citeinfo".
    std::string Path;
    // "leaf=value" of every leaf child that holds a value, sorted: export
    // writes children in the order the schema fixes. A value compares as
    // the text form holds it: outside Windows-1252 a '?', blanks and line
    // ends collapsed.
    std::vector<std::string> Leaves;

    auto operator<=>(const XmlGroup &) const = default;
};

// Every group of a document, counted; empty when it is no XML.
std::map<XmlGroup, int> xmlGroups(const std::string &xml);

// The groups of `from` that `to` does not hold as often, each once per
// missing copy.
std::vector<XmlGroup> groupsMissing(const std::map<XmlGroup, int> &from, const std::map<XmlGroup, int> &to);

std::string describe(const XmlGroup &group);

} // namespace tarnwick::testing
