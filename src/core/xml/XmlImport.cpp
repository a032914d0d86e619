#include "XmlImport.h"

#include "StandardElements.h"
#include "XmlHandles.h"
#include "XmlTreeBuilder.h"
#include "model/MetaFileError.h"
#include "model/Text.h"
#include "model/Windows1252.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <memory>

namespace tarnwick {

namespace {

constexpr std::string_view schemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// The longest text of one element that a record may hold, libxml2's own
// limit for a text node: far above any value of a real record.
constexpr std::size_t longestText = XML_MAX_TEXT_LENGTH;

// The first error the parser meets, which names the cause; later ones are
// its consequences.
struct FirstError {
    long line = 0;
    std::string message;
};

void keepFirstError(void *context, xmlError *error)
{
    auto &first = *static_cast<FirstError *>(static_cast<xmlParserCtxt *>(context)->_private);
    if (first.message.empty() && error && error->level >= XML_ERR_ERROR) {
        first.line = error->line;
        first.message = trimmed(error->message ? error->message : "not well-formed");
    }
}

struct ParserContextDeleter {
    void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
};

std::string lineText(long line)
{
    return "line " + std::to_string(line) + ": ";
}

void addNote(std::vector<XmlImportNote> &notes, const std::string &path, std::size_t count)
{
    if (!notes.empty() && notes.back().Path == path)
        notes.back().Count += count;
    else
        notes.push_back({path, count});
}

// Entity references stay in the tree, unexpanded, as libxml2 reads without
// substituting entities; a record needs none, and a document that declares
// them (an entity bomb, an external file) is refused.
void refuseEntitiesAndHugeTexts(const xmlNode *node, const std::string &fileName)
{
    for (; node; node = node->next) {
        if (node->type == XML_ENTITY_REF_NODE)
            throw MetaFileError(fileName, lineText(xmlGetLineNo(node)) + "the entity &" + std::string(nameOf(node))
                                              + "; is declared by the document; metadata records use none");
        if (node->type == XML_TEXT_NODE && node->content
            && static_cast<std::size_t>(xmlStrlen(node->content)) > longestText)
            throw MetaFileError(fileName, lineText(xmlGetLineNo(node->parent)) + "the text of <"
                                              + std::string(nameOf(node->parent)) + "> is longer than "
                                              + std::to_string(longestText) + " bytes");
        if (isElement(node))
            refuseEntitiesAndHugeTexts(node->children, fileName);
    }
}

// The texts below an element, each child element's on lines of its own.
void appendTextOfDescendants(const xmlNode *element, std::string &text)
{
    for (auto *child = element->children; child; child = child->next) {
        if (isText(child)) {
            text.append(reinterpret_cast<const char *>(child->content));
        } else if (isElement(child)) {
            text.push_back('\n');
            appendTextOfDescendants(child, text);
            text.push_back('\n');
        }
    }
}

// Writes the children of an XML element as lines of the indented text.
class TextFromXml {
public:
    TextFromXml(XmlRecordText &record, const LeafTags &leafTags)
        : m_record(record)
        , m_leafTags(leafTags)
    {
    }

    void writeChildren(const xmlNode *parent, int level, const std::string &path);

private:
    void writeElement(const xmlNode *element, int level, const std::string &path);
    void writeRing(const xmlNode *ring, int level, const std::string &path);
    void writeValue(std::string_view tag, const std::string &text, int level);
    void writeLine(int level, std::string_view text);
    std::string textOf(const xmlNode *element, const std::string &path);
    std::string tagOf(const xmlNode *element);
    void noteAttributes(const xmlNode *element, const std::string &path);

    XmlRecordText &m_record;
    const LeafTags &m_leafTags;
};

void TextFromXml::writeLine(int level, std::string_view text)
{
    m_record.Text.append(static_cast<std::size_t>(level), '\t');
    m_record.Text.append(text);
    m_record.Text.append("\r\n");
}

std::string TextFromXml::textOf(const xmlNode *element, const std::string &path)
{
    std::string utf8;
    for (auto *child = element->children; child; child = child->next) {
        if (isText(child))
            utf8.append(reinterpret_cast<const char *>(child->content));
    }
    auto converted = windows1252FromUtf8(utf8);
    if (converted.Unrepresentable > 0)
        addNote(m_record.Unrepresentable, path, converted.Unrepresentable);
    return std::move(converted.Text);
}

std::string TextFromXml::tagOf(const xmlNode *element)
{
    if (nameOf(element) == tagCarrierName) {
        if (auto *tag = xmlGetProp(element, xmlText(tagCarrierAttribute))) {
            auto text = windows1252FromUtf8(reinterpret_cast<const char *>(tag)).Text;
            xmlFree(tag);
            return text;
        }
    }
    if (const auto *standard = standardElementByShortName(nameOf(element)))
        return std::string(textTagOf(*standard));
    return windows1252FromUtf8(nameOf(element)).Text;
}

void TextFromXml::noteAttributes(const xmlNode *element, const std::string &path)
{
    for (auto *attribute = element->properties; attribute; attribute = attribute->next) {
        // Schema locations and the tag carrier's tag are no data of the record.
        if (attribute->ns && attribute->ns->href
            && std::string_view(reinterpret_cast<const char *>(attribute->ns->href)) == schemaInstanceNamespace)
            continue;
        if (nameOf(element) == tagCarrierName && nameOf(reinterpret_cast<const xmlNode *>(attribute)) == tagCarrierAttribute)
            continue;
        addNote(m_record.Attributes, path + "/@" + std::string(nameOf(reinterpret_cast<const xmlNode *>(attribute))), 1);
    }
}

// A value of one line is an item line. More lines stand below the tag of a
// memo or of an element the tree does not know, as a memo's lines; for an
// item they are joined into one line, so that a value of a list of items
// (originators, keywords) stays whole.
void TextFromXml::writeValue(std::string_view tag, const std::string &text, int level)
{
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (true) {
        const auto end = rest.find('\n');
        lines.push_back(trimmed(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty())
        ++first;
    const std::string tagText(tag);
    const bool keepsLines = m_leafTags.Memos.contains(tag) || !standardElementByTag(tag);
    if (!keepsLines && lines.size() - first > 1) {
        std::string joined;
        for (auto i = first; i < lines.size(); ++i) {
            if (lines[i].empty())
                continue;
            if (!joined.empty())
                joined.push_back(' ');
            joined.append(lines[i]);
        }
        writeLine(level, tagText + ": " + joined);
        return;
    }
    if (lines.size() - first == 1) {
        writeLine(level, tagText + ": " + std::string(lines[first]));
        return;
    }
    writeLine(level, tagText + ":");
    for (auto i = first; i < lines.size(); ++i)
        writeLine(level + 1, lines[i]);
}

// The older form of a G-ring: "longitude latitude" pairs separated by commas.
void TextFromXml::writeRing(const xmlNode *ring, int level, const std::string &path)
{
    const auto text = textOf(ring, path);
    std::vector<std::pair<std::string_view, std::string_view>> points;
    std::string_view rest = text;
    bool wellFormed = true;
    while (wellFormed && !trimmed(rest).empty()) {
        const auto comma = rest.find(',');
        const auto pair = trimmed(rest.substr(0, comma));
        const auto blank = pair.find_first_of(" \t\r\n");
        const auto longitude = pair.substr(0, blank);
        const auto latitude = blank == std::string_view::npos ? std::string_view() : trimmed(pair.substr(blank));
        wellFormed = !longitude.empty() && !latitude.empty() && latitude.find_first_of(" \t") == std::string_view::npos;
        points.emplace_back(latitude, longitude);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (!wellFormed || points.empty()) {
        writeValue(tagOf(ring), text, level);
        return;
    }
    for (const auto &[latitude, longitude] : points) {
        writeLine(level, "G-Ring_Latitude: " + std::string(latitude));
        writeLine(level, "G-Ring_Longitude: " + std::string(longitude));
    }
}

void TextFromXml::writeElement(const xmlNode *element, int level, const std::string &path)
{
    const auto name = nameOf(element);
    const auto elementPath = path + "/" + std::string(name);
    noteAttributes(element, elementPath);
    // A G-ring point has no line of its own in the text form.
    if (name == "grngpoin") {
        writeChildren(element, level, elementPath);
        return;
    }
    if (name == "gring") {
        writeRing(element, level, elementPath);
        return;
    }
    // A section of the record below another element is no section of this
    // record (a vendor's copy of one): its own name keeps it from being
    // read as the start of that section.
    const auto *standard = standardElementByShortName(name);
    const bool nestedSection = standard && isRecordSection(*standard) && element->parent
                            && element->parent->type == XML_ELEMENT_NODE && element->parent->parent
                            && element->parent->parent->type == XML_ELEMENT_NODE;
    const auto tag = nestedSection ? std::string(name) : tagOf(element);
    if (xmlChildElementCount(const_cast<xmlNode *>(element)) == 0) {
        writeValue(tag, textOf(element, elementPath), level);
        return;
    }
    if (m_leafTags.Values.contains(tag)) {
        addNote(m_record.ValuesWithElements, elementPath, 1);
        std::string utf8;
        appendTextOfDescendants(element, utf8);
        auto text = windows1252FromUtf8(utf8);
        if (text.Unrepresentable > 0)
            addNote(m_record.Unrepresentable, elementPath, text.Unrepresentable);
        writeValue(tag, text.Text, level);
        return;
    }
    if (!trimmed(textOf(element, elementPath)).empty())
        addNote(m_record.TextBesideElements, elementPath, 1);
    writeLine(level, tag + ":");
    writeChildren(element, level + 1, elementPath);
}

void TextFromXml::writeChildren(const xmlNode *parent, int level, const std::string &path)
{
    for (auto *child = parent->children; child; child = child->next) {
        if (isElement(child))
            writeElement(child, level, path);
    }
}

} // namespace

bool looksLikeXml(std::string_view content)
{
    constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        content.remove_prefix(utf8ByteOrderMark.size());
    const auto first = content.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && content[first] == '<';
}

XmlRecordText metadataTextFromXml(std::string_view xml, const std::string &fileName, const LeafTags &leafTags)
{
    if (xml.size() > static_cast<std::size_t>(INT_MAX))
        throw MetaFileError(fileName, "the file is too large for an XML record");
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> context(xmlNewParserCtxt());
    if (!context)
        throw MetaFileError(fileName, "out of memory");
    FirstError firstError;
    context->_private = &firstError;
    context->sax->serror = keepFirstError;
    // No XML_PARSE_NOENT (no entity is substituted, so none is fetched),
    // no XML_PARSE_DTDLOAD, no XML_PARSE_HUGE (libxml2's limits on text
    // nodes and nesting stay in force), and no network at all.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    XmlDocument document(xmlCtxtReadMemory(context.get(), xml.data(), static_cast<int>(xml.size()),
                                           fileName.c_str(), nullptr, options));
    if (!document || !firstError.message.empty())
        throw MetaFileError(fileName, firstError.message.empty() ? std::string("not well-formed XML")
                                                                 : lineText(firstError.line) + firstError.message);
    const auto *root = xmlDocGetRootElement(document.get());
    if (!root)
        throw MetaFileError(fileName, "the document has no element");
    if (nameOf(root) != "metadata")
        throw MetaFileError(fileName, lineText(xmlGetLineNo(root)) + "the root element is <" + std::string(nameOf(root))
                                          + ">, not <metadata>: this is no CSDGM metadata record");
    refuseEntitiesAndHugeTexts(root, fileName);

    XmlRecordText record;
    record.Text.reserve(xml.size());
    TextFromXml(record, leafTags).writeChildren(root, 0, "metadata");
    return record;
}

} // namespace tarnwick
