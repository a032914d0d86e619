#pragma once

#include "LeafTags.h"
#include "XmlHandles.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Turns the indented text of a project, line by line, into a tree of the
// XML encoding's elements: short names for the standard's tags, the text's
// own tag for other elements, a memo's lines as one text with line ends.
// The tree still has the text form's shape; XmlEncodingDifferences brings
// it into the schema's.
class XmlTreeBuilder {
public:
    // `memoTags`: tags whose header line is followed by a memo's own lines.
    explicit XmlTreeBuilder(const std::unordered_set<std::string_view> &memoTags);

    void readLine(std::string_view line);
    XmlDocument finish();

    std::size_t replacedControlCharacters() const { return m_replacedControlCharacters; }

private:
    struct OpenElement {
        xmlNode *node;
        int level;
    };

    xmlNode *addElement(xmlNode *parent, std::string_view tag);
    void addText(xmlNode *element, std::string_view windows1252Text);
    void closeMemo();

    const std::unordered_set<std::string_view> &m_memoTags;
    XmlDocument m_document;
    std::vector<OpenElement> m_open;
    xmlNode *m_memo = nullptr;
    int m_memoLevel = 0;
    std::string m_memoText;
    bool m_memoHasLine = false;
    std::size_t m_replacedControlCharacters = 0;
};

// The element that carries a text line whose tag is no XML name, such as
// "Foo Bar: value" from a hand-written file: <element tag="Foo Bar">.
inline constexpr const char *tagCarrierName = "element";
inline constexpr const char *tagCarrierAttribute = "tag";

} // namespace tarnwick
