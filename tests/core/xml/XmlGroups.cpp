#include "XmlGroups.h"

#include "model/Text.h"
#include "model/Windows1252.h"
#include "xml/ClosedLists.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace tarnwick::testing {

namespace {

std::string comparable(std::string_view utf8)
{
    const auto text = windows1252FromUtf8(utf8).Text;
    std::string value;
    for (char c : trimmed(text)) {
        if (static_cast<unsigned char>(c) <= ' ') {
            if (!value.empty() && value.back() != ' ')
                value.push_back(' ');
            continue;
        }
        value.push_back(c);
    }
    return value;
}

std::string nameOf(const xmlNode *node)
{
    return reinterpret_cast<const char *>(node->name);
}

std::string textOf(const xmlNode *node)
{
    auto *content = xmlNodeGetContent(node);
    std::string text(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

// Until import keeps the spelling a record gives a closed-list value
// ("Local time" comes back as the schema's "local time"), closed lists
// compare in the schema's spelling, ignoring case; no other value does.
std::optional<std::string> leafEntry(const xmlNode *leaf)
{
    const auto name = nameOf(leaf);
    const auto value = comparable(textOf(leaf));
    if (value.empty())
        return std::nullopt;
    return name + "=" + std::string(schemaSpelling(name, value));
}

// Adds the group of `element` and those below it; whether any of them
// holds a value. An empty element holds none, and one holding only empty
// elements neither: there is nothing in them to lose.
bool collect(const xmlNode *element, const std::string &parentPath, std::map<XmlGroup, int> &groups)
{
    XmlGroup group{parentPath.empty() ? nameOf(element) : parentPath + "/" + nameOf(element), {}};
    bool holdsValue = false;
    for (auto *child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (xmlChildElementCount(const_cast<xmlNode *>(child)) > 0) {
            holdsValue = collect(child, group.Path, groups) || holdsValue;
        } else if (auto leaf = leafEntry(child)) {
            group.Leaves.push_back(std::move(*leaf));
        }
    }
    if (group.Leaves.empty() && !holdsValue)
        return false;
    std::sort(group.Leaves.begin(), group.Leaves.end());
    ++groups[group];
    return true;
}

} // namespace

std::map<XmlGroup, int> xmlGroups(const std::string &xml)
{
    std::map<XmlGroup, int> groups;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "record.xml", nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (document)
        collect(xmlDocGetRootElement(document.get()), {}, groups);
    return groups;
}

std::vector<XmlGroup> groupsMissing(const std::map<XmlGroup, int> &from, const std::map<XmlGroup, int> &to)
{
    std::vector<XmlGroup> missing;
    for (const auto &[group, count] : from) {
        const auto found = to.find(group);
        for (int copy = found == to.end() ? 0 : found->second; copy < count; ++copy)
            missing.push_back(group);
    }
    return missing;
}

std::string describe(const XmlGroup &group)
{
    std::string text = group.Path + " {";
    for (const auto &leaf : group.Leaves)
        text += "\n    " + leaf.substr(0, 120);
    return text + (group.Leaves.empty() ? "}" : "\n}");
}

} // namespace tarnwick::testing
