#include "XmlTreeBuilder.h"

#include "ClosedLists.h"
#include "StandardElements.h"
#include "model/Text.h"
#include "model/Windows1252.h"

#include <libxml/tree.h>

namespace tarnwick {

namespace {

int tabsOf(std::string_view line)
{
    int tabs = 0;
    while (static_cast<std::size_t>(tabs) < line.size() && line[static_cast<std::size_t>(tabs)] == '\t')
        ++tabs;
    return tabs;
}

bool isXmlName(const std::string &name)
{
    return !name.empty() && xmlValidateName(xmlText(name.c_str()), 0) == 0;
}

} // namespace

XmlTreeBuilder::XmlTreeBuilder(const std::unordered_set<std::string_view> &memoTags)
    : m_memoTags(memoTags)
    , m_document(xmlNewDoc(xmlText("1.0")))
{
    auto *root = xmlNewDocNode(m_document.get(), nullptr, xmlText("metadata"), nullptr);
    xmlDocSetRootElement(m_document.get(), root);
    m_open.push_back({root, -1});
}

xmlNode *XmlTreeBuilder::addElement(xmlNode *parent, std::string_view tag)
{
    const auto name = utf8FromWindows1252(tag);
    if (const auto *element = standardElementByTag(tag))
        return xmlNewChild(parent, nullptr, xmlText(std::string(element->ShortName).c_str()), nullptr);
    if (isXmlName(name))
        return xmlNewChild(parent, nullptr, xmlText(name.c_str()), nullptr);
    auto *carrier = xmlNewChild(parent, nullptr, xmlText(tagCarrierName), nullptr);
    xmlNewProp(carrier, xmlText(tagCarrierAttribute), xmlText(name.c_str()));
    return carrier;
}

void XmlTreeBuilder::addText(xmlNode *element, std::string_view windows1252Text)
{
    auto text = utf8FromWindows1252(windows1252Text);
    // XML 1.0 has no way to write the other control characters at all.
    for (auto &c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            c = ' ';
            ++m_replacedControlCharacters;
        }
    }
    const auto spelled = schemaSpelling(nameOf(element), text);
    xmlNodeAddContentLen(element, reinterpret_cast<const xmlChar *>(spelled.data()), static_cast<int>(spelled.size()));
}

void XmlTreeBuilder::closeMemo()
{
    if (!m_memo)
        return;
    addText(m_memo, m_memoText);
    m_memo = nullptr;
    m_memoText.clear();
    m_memoHasLine = false;
}

void XmlTreeBuilder::readLine(std::string_view line)
{
    const int level = tabsOf(line);
    const auto content = line.substr(static_cast<std::size_t>(level));
    if (m_memo) {
        if (level > m_memoLevel) {
            if (m_memoHasLine)
                m_memoText.push_back('\n');
            m_memoText.append(content);
            m_memoHasLine = true;
            return;
        }
        closeMemo();
    }
    if (trimmed(content).empty())
        return;

    const auto key = LineKey(content);
    const auto value = LineValue(content);
    const auto *standard = standardElementByTag(key);
    // The spatial reference section stands one TAB in in project files.
    const int bottom = standard && isRecordSection(*standard) ? 0 : level;
    while (m_open.size() > 1 && m_open.back().level >= bottom)
        m_open.pop_back();
    auto *parent = m_open.back().node;

    // Text of an element that the program does not know, kept as read: a
    // line without a tag, or, while the element holds text only, one that
    // cannot be a "Tag: value" line the writers wrote ("Server=host; ...").
    // Once such an element holds text, every further line in it is more of
    // that text, whatever it looks like ("identified: 2/ P. marinus").
    const auto text = trimmed(content);
    const bool writtenAsTag = key.size() < text.size() && text[key.size()] == ':' && isXmlName(utf8FromWindows1252(key));
    const bool textOfUnknownElement = !standardElementByShortName(nameOf(parent)) && m_open.size() > 1
                                   && xmlChildElementCount(parent) == 0 && !standard
                                   && (!writtenAsTag || parent->children != nullptr);
    if (key.empty() || textOfUnknownElement) {
        if (parent->children)
            xmlNodeAddContent(parent, xmlText("\n"));
        addText(parent, text);
        return;
    }
    auto *element = addElement(parent, key);
    if (!value.empty() && !standard) {
        // Lines below the value of an element the program does not know
        // continue that value, as import writes a text of several lines.
        m_memo = element;
        m_memoLevel = level;
        m_memoText = value;
        m_memoHasLine = true;
        return;
    }
    if (!value.empty()) {
        addText(element, value);
        return;
    }
    if (m_memoTags.contains(key)) {
        m_memo = element;
        m_memoLevel = level;
        return;
    }
    m_open.push_back({element, level});
}

XmlDocument XmlTreeBuilder::finish()
{
    closeMemo();
    return std::move(m_document);
}

} // namespace tarnwick
