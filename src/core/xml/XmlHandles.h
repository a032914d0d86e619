/*
 * Small helpers over libxml2's tree: an owning pointer that frees a document with xmlFreeDoc,
 * casts between char and xmlChar, and tests of node kind.
 */
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace tarnwick {

struct XmlDocumentDeleter {
    void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentDeleter>;

inline const xmlChar *xmlText(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

inline std::string_view nameOf(const xmlNode *node)
{
    // A node without a name yields an empty view.
    return node->name ? std::string_view(reinterpret_cast<const char *>(node->name)) : std::string_view();
}

inline bool isElement(const xmlNode *node)
{
    return node->type == XML_ELEMENT_NODE;
}

inline bool isText(const xmlNode *node)
{
    // Text and CDATA nodes count only when their content is non-null.
    return (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content;
}

} // namespace tarnwick
