#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::testing {

// A value as the text form can hold it and as export may spell it: outside
// Windows-1252 a '?', blanks and line ends collapsed.
std::string comparable(std::string_view utf8);

// An element with child elements, as a reader of the record sees it: where
// it stands and the values of the leaves directly below it.
struct XmlGroup {
    // Element names from the root, as "metadata/idinfo/citation/citeinfo".
    std::string Path;
    // "leaf=value" of every leaf child, sorted: where the schema fixes the
    // order of children, export writes them in that order.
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
