#include "XmlImport.h"

#include "ClosedLists.h"
#include "StandardElements.h"
#include "XmlHandles.h"
#include "XmlTreeBuilder.h"
#include "model/MetaFileError.h"
#include "model/Text.h"
#include "model/Windows1252.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>

namespace tarnwick {

namespace {

constexpr std::string_view schemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// The parser's message in the user's terms: its limit on nesting names an
// option of its own, which the user has no way to set. Its messages may
// quote names of any length from the document.
std::string inUsersWords(std::string_view parserMessage)
{
    if (parserMessage.find("XML_PARSE_HUGE") != std::string_view::npos)
        return "the record nests deeper than " + std::to_string(xmlParserMaxDepth) + " levels";
    return excerpt(parserMessage);
}

// The longest text of one element that a record may hold, libxml2's own
// limit for a text node: far above any value of a real record.
constexpr std::size_t longestText = XML_MAX_TEXT_LENGTH;

// The first error the parser meets, which names the cause; later ones are
// its consequences.
struct FirstError {
    long line = 0;
    std::string message;
};

struct ParserContextDeleter {
    void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
};

std::string lineText(long line)
{
    return "line " + std::to_string(line) + ": ";
}

// A section's own note comes before those of its children, but the text
// beside its children is whole only at its end: the note's place is held
// by an empty note until then.
std::size_t holdNotePlace(std::vector<XmlImportNote> &notes)
{
    notes.push_back({});
    return notes.size() - 1;
}

void fillNotePlace(std::vector<XmlImportNote> &notes, std::size_t place, const std::string &path, std::size_t count)
{
    if (count > 0)
        notes[place] = {path, count};
    else
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(place));
    // Notes of one path that have come to stand side by side are one note.
    if (place > 0 && place < notes.size() && !notes[place].Path.empty() && notes[place - 1].Path == notes[place].Path) {
        notes[place - 1].Count += notes[place].Count;
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(place));
    }
}

// How an open element of the record is written.
enum class Shape {
    // No child element yet: a value, or a section when a child comes.
    Undecided,
    // Its header is written; its children follow one level in.
    Section,
    // No line of its own; its children stand at its level (the record's
    // root, a G-ring point).
    Transparent,
    // Written at its end from its whole subtree (a G-ring, a value given
    // as child elements).
    Whole,
    // Below a Whole element, kept for it.
    Inside,
    // Below a root that is no record: read for the parser's errors only.
    Refused,
};

// The tag of an element's line: the standard's own, else one made for it.
struct LineTag {
    std::string_view standard;
    std::string made;

    std::string_view text() const { return standard.empty() ? std::string_view(made) : standard; }
};

struct OpenElement {
    // The parser's own copy of the name, which lives as long as the parser.
    std::string_view name;
    Shape shape;
    // The line libxml2 gives the element: where its start tag ends.
    long line = 0;
    // The level of the element's own line.
    int level = 0;
    // The length of the element's path ("metadata/idinfo/descript") in
    // the path of the open elements.
    std::size_t pathLength = 0;
    LineTag tag;
    // The text directly inside: a value, a section's text beside its
    // children, a ring's points.
    std::string text;
    // Of a Whole element: the text of everything below it, each child
    // element's on lines of its own.
    std::string wholeText;
    std::size_t unrepresentablePlace = 0;
    std::size_t besidePlace = 0;
    // The line of the last node inside so far (text, element, comment), 0
    // when none: the line an entity reference after it is reported at.
    long lastNodeLine = 0;
    // The bytes of text since the last other node inside: one text node of
    // a document tree.
    std::size_t textRun = 0;
};

// One attribute as libxml2's parser hands it over.
struct ParsedAttribute {
    std::string_view name;
    const xmlChar *namespaceUri;
    std::string_view value;
};

std::string_view textOf(const xmlChar *text)
{
    return text ? std::string_view(reinterpret_cast<const char *>(text)) : std::string_view();
}

std::vector<ParsedAttribute> attributesOf(int count, const xmlChar **attributes)
{
    std::vector<ParsedAttribute> parsed;
    parsed.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto **attribute = attributes + 5 * i;
        const auto *value = reinterpret_cast<const char *>(attribute[3]);
        parsed.push_back({textOf(attribute[0]), attribute[2],
                          std::string_view(value, static_cast<std::size_t>(attribute[4] - attribute[3]))});
    }
    return parsed;
}

// Turns a record into lines of the indented text while libxml2 parses it,
// each element written as far as it can be when it starts and finished
// when it ends. No document tree is built: libxml2's parser checks the
// document as for a whole tree, and this class keeps what a tree would
// have told (an element's text, its line, what stood before an entity).
class StreamingImport {
public:
    StreamingImport(XmlRecordText &record, const XmlTextSink &takeText, const LeafTags &leafTags,
                    xmlParserCtxt *context)
        : m_record(record)
        , m_takeText(takeText)
        , m_leafTags(leafTags)
        , m_context(context)
    {
        auto *sax = context->sax;
        sax->startElementNs = startElement;
        sax->endElementNs = endElement;
        sax->characters = characters;
        sax->ignorableWhitespace = characters;
        sax->reference = reference;
        sax->comment = comment;
        sax->processingInstruction = processingInstruction;
        sax->serror = keepFirstError;
        context->_private = this;
    }

    const FirstError &firstError() const { return m_firstError; }
    bool metRoot() const { return m_metRoot; }
    // Why a well-formed document is no record to read; empty when it is one.
    const std::string &refusal() const { return m_refusal; }
    // Hands on the text not yet taken.
    void flushText();

private:
    // Entities declared by the document are parsed in a context of their
    // own that shares these callbacks; their content is no part of the
    // record. Nor is what stands outside the root element.
    static StreamingImport &of(void *context)
    {
        return *static_cast<StreamingImport *>(static_cast<xmlParserCtxt *>(context)->_private);
    }
    static StreamingImport *reading(void *context)
    {
        auto &self = of(context);
        return context == self.m_context ? &self : nullptr;
    }
    long currentLine() const { return m_context->input ? m_context->input->line : 0; }

    static void keepFirstError(void *context, xmlError *error);
    static void startElement(void *context, const xmlChar *localName, const xmlChar *prefix, const xmlChar *uri,
                             int namespaceCount, const xmlChar **namespaces, int attributeCount, int defaultedCount,
                             const xmlChar **attributes);
    static void endElement(void *context, const xmlChar *localName, const xmlChar *prefix, const xmlChar *uri);
    static void characters(void *context, const xmlChar *text, int length);
    static void reference(void *context, const xmlChar *name);
    static void comment(void *context, const xmlChar *text);
    static void processingInstruction(void *context, const xmlChar *target, const xmlChar *data);

    void start(std::string_view name, const std::vector<ParsedAttribute> &attributes);
    const StandardElement *standardElementNamed(std::string_view name);
    void decideParent(OpenElement &parent);
    void end();
    void addText(std::string_view text);
    void startNode();
    OpenElement &wholeAncestor();
    void writeEnded(OpenElement &element);
    void refuse(std::string reason);

    bool standsForTheAttribute(const OpenElement &element) const;
    void holdForTheAttribute(OpenElement &element);
    void writeHeldForTheAttribute();
    void writeRing(OpenElement &ring);
    void writeValue(std::string_view tag, const std::string &text, int level);
    template <class... Parts>
    void writeLine(int level, const Parts &...parts);
    std::string windows1252TextOf(std::string utf8);
    // `standard` is the standard's element of that name, if any.
    LineTag tagOf(std::string_view name, const std::vector<ParsedAttribute> &attributes,
                  const StandardElement *standard);
    std::string decodedValue(std::string_view value);
    void noteAttributes(std::string_view name, const std::vector<ParsedAttribute> &attributes);

    XmlRecordText &m_record;
    const XmlTextSink &m_takeText;
    // Whole lines not yet handed on.
    std::string m_text;
    // Where lines are written: the text, or the lines held for an attribute.
    std::string *m_lines = &m_text;
    std::string m_heldForTheAttribute;
    std::size_t m_heldUntilDepth = 0;
    const LeafTags &m_leafTags;
    xmlParserCtxt *m_context;
    FirstError m_firstError;
    std::vector<OpenElement> m_open;
    // By the parser's one copy of each name.
    std::unordered_map<const char *, const StandardElement *> m_standardElements;
    // The path of the innermost open element that is written, where notes
    // say what they are about.
    std::string m_path;
    bool m_metRoot = false;
    std::string m_refusal;
};

void StreamingImport::keepFirstError(void *context, xmlError *error)
{
    auto &first = of(context).m_firstError;
    if (first.message.empty() && error && error->level >= XML_ERR_ERROR) {
        first.line = error->line;
        first.message = inUsersWords(trimmed(error->message ? error->message : "not well-formed"));
    }
}

void StreamingImport::startElement(void *context, const xmlChar *localName, const xmlChar *, const xmlChar *, int,
                                   const xmlChar **, int attributeCount, int defaultedCount,
                                   const xmlChar **attributes)
{
    // Attributes that only the document's DTD gives are no part of it, as
    // in libxml2's own document tree.
    if (auto *self = reading(context))
        self->start(textOf(localName), attributesOf(attributeCount - defaultedCount, attributes));
}

void StreamingImport::endElement(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    if (auto *self = reading(context); self && !self->m_open.empty())
        self->end();
}

void StreamingImport::characters(void *context, const xmlChar *text, int length)
{
    if (auto *self = reading(context); self && !self->m_open.empty())
        self->addText(std::string_view(reinterpret_cast<const char *>(text), static_cast<std::size_t>(length)));
}

// libxml2 reads without substituting entities, so a reference reaches
// here unexpanded; a record needs none, and a document that declares them
// (an entity bomb, an external file) is refused.
void StreamingImport::reference(void *context, const xmlChar *name)
{
    auto *self = reading(context);
    if (!self || self->m_open.empty())
        return;
    auto &parent = self->m_open.back();
    // Where a document tree would place it: at the node before it, else at
    // the element holding it.
    const auto line = parent.lastNodeLine > 0 ? parent.lastNodeLine : parent.line;
    parent.textRun = 0;
    self->refuse(lineText(line) + "the entity &" + excerpt(textOf(name))
                 + "; is declared by the document; metadata records use none");
}

void StreamingImport::comment(void *context, const xmlChar *)
{
    if (auto *self = reading(context); self && !self->m_open.empty())
        self->startNode();
}

void StreamingImport::processingInstruction(void *context, const xmlChar *, const xmlChar *)
{
    if (auto *self = reading(context); self && !self->m_open.empty())
        self->startNode();
}

void StreamingImport::refuse(std::string reason)
{
    if (m_refusal.empty())
        m_refusal = std::move(reason);
}

// Another node than text starts inside the innermost open element.
void StreamingImport::startNode()
{
    auto &parent = m_open.back();
    parent.lastNodeLine = currentLine();
    parent.textRun = 0;
}

OpenElement &StreamingImport::wholeAncestor()
{
    auto element = m_open.rbegin();
    while (element->shape == Shape::Inside)
        ++element;
    return *element;
}

void StreamingImport::addText(std::string_view text)
{
    auto &element = m_open.back();
    if (element.textRun == 0)
        element.lastNodeLine = currentLine();
    element.textRun += text.size();
    if (element.textRun > longestText && element.textRun - text.size() <= longestText)
        refuse(lineText(element.line) + "the text of <" + excerpt(element.name) + "> is longer than "
               + std::to_string(longestText) + " bytes");
    switch (element.shape) {
    case Shape::Undecided:
        element.text.append(text);
        break;
    case Shape::Section:
        // Of text beside child elements only whether there is any, and how
        // much of it Windows-1252 cannot hold, is noted: the blanks between
        // them, most of a large record's text, need no keeping.
        if (!trimmed(text).empty())
            element.text.append(text);
        break;
    case Shape::Whole:
        element.text.append(text);
        element.wholeText.append(text);
        break;
    case Shape::Inside:
        wholeAncestor().wholeText.append(text);
        break;
    case Shape::Transparent:
    case Shape::Refused:
        break;
    }
}

void StreamingImport::start(std::string_view name, const std::vector<ParsedAttribute> &attributes)
{
    const long line = currentLine();
    if (m_open.empty()) {
        m_metRoot = true;
        if (name != "metadata")
            refuse(lineText(line) + "the root element is <" + excerpt(name)
                   + ">, not <metadata>: this is no CSDGM metadata record");
        m_path = "metadata";
        m_open.push_back({name, name == "metadata" ? Shape::Transparent : Shape::Refused, line, 0, m_path.size()});
        return;
    }
    startNode();
    auto &parent = m_open.back();
    if (parent.shape == Shape::Undecided)
        decideParent(parent);
    if (parent.shape == Shape::Whole || parent.shape == Shape::Inside || parent.shape == Shape::Refused) {
        if (parent.shape != Shape::Refused)
            wholeAncestor().wholeText.push_back('\n');
        m_open.push_back(
            {name, parent.shape == Shape::Refused ? Shape::Refused : Shape::Inside, line, 0, parent.pathLength});
        return;
    }
    const int level = parent.shape == Shape::Section ? parent.level + 1 : parent.level;
    m_path.push_back('/');
    m_path.append(name);
    const auto pathLength = m_path.size();
    noteAttributes(name, attributes);
    // A G-ring point has no line of its own in the text form.
    if (name == "grngpoin") {
        m_open.push_back({name, Shape::Transparent, line, level, pathLength});
        return;
    }
    const auto *standard = standardElementNamed(name);
    if (name == "gring") {
        m_open.push_back({name, Shape::Whole, line, level, pathLength, tagOf(name, attributes, standard)});
        return;
    }
    // A section of the record below another element is no section of this
    // record (a vendor's copy of one): its own name keeps it from being
    // read as the start of that section.
    const bool nestedSection = standard && isRecordSection(*standard) && m_open.size() > 1;
    m_open.push_back({name, Shape::Undecided, line, level, pathLength,
                      nestedSection ? LineTag{{}, std::string(name)} : tagOf(name, attributes, standard)});
}

// The parser hands over each name as its one copy of it, so the
// standard's element of a name is looked up by name once, not for each
// element of the record.
const StandardElement *StreamingImport::standardElementNamed(std::string_view name)
{
    const auto [known, added] = m_standardElements.try_emplace(name.data());
    if (added)
        known->second = standardElementByShortName(name);
    return known->second;
}

// The parent meets its first child element: a value given as child
// elements is read whole at its end, any other element is a section.
void StreamingImport::decideParent(OpenElement &parent)
{
    if (m_leafTags.Values.contains(parent.tag.text())) {
        parent.shape = Shape::Whole;
        // What stood before the first child is part of the whole value.
        parent.wholeText = parent.text;
        return;
    }
    parent.shape = Shape::Section;
    parent.unrepresentablePlace = holdNotePlace(m_record.Unrepresentable);
    parent.besidePlace = holdNotePlace(m_record.TextBesideElements);
    writeLine(parent.level, parent.tag.text(), ":");
}

void StreamingImport::end()
{
    const auto shape = m_open.back().shape;
    if (shape != Shape::Inside && shape != Shape::Refused && m_open.size() > 1)
        writeEnded(m_open.back());
    m_open.pop_back();
    if (shape == Shape::Inside)
        wholeAncestor().wholeText.push_back('\n');
    else if (shape != Shape::Refused && !m_open.empty())
        m_path.resize(m_open.back().pathLength);
}

void StreamingImport::writeEnded(OpenElement &element)
{
    switch (element.shape) {
    case Shape::Undecided: {
        if (standsForTheAttribute(element)) {
            holdForTheAttribute(element);
            break;
        }
        auto value = windows1252TextOf(std::move(element.text));
        spellAsSheets(element.name, value);
        writeValue(element.tag.text(), value, element.level);
        break;
    }
    case Shape::Section: {
        if (m_open.size() == m_heldUntilDepth)
            writeHeldForTheAttribute();
        // Bytes of other characters than Windows-1252's blanks are never
        // blank, in either encoding.
        const bool blank = trimmed(element.text).empty();
        fillNotePlace(m_record.Unrepresentable, element.unrepresentablePlace, m_path,
                      blank ? 0 : windows1252FromUtf8(element.text).Unrepresentable);
        fillNotePlace(m_record.TextBesideElements, element.besidePlace, m_path, blank ? 0 : 1);
        break;
    }
    case Shape::Whole: {
        if (element.name == "gring") {
            writeRing(element);
            break;
        }
        addPlaceNote(m_record.ValuesWithElements, m_path, 1);
        writeValue(element.tag.text(), windows1252TextOf(std::move(element.wholeText)), element.level);
        break;
    }
    case Shape::Transparent:
    case Shape::Inside:
    case Shape::Refused:
        break;
    }
}

// The units of measure and measurement resolution that the 1998 edition
// puts in the range domain belong to the attribute in the text form: as a
// domain's heading bounds what stands below it, their lines wait for the
// end of the domain values (the range domain's parent) and stand after
// them, in the attribute.
bool StreamingImport::standsForTheAttribute(const OpenElement &element) const
{
    return (element.name == "attrunit" || element.name == "attrmres") && m_open.size() > 1
        && m_open[m_open.size() - 2].name == "rdom";
}

void StreamingImport::holdForTheAttribute(OpenElement &element)
{
    // Until the element that holds the range domain ends.
    m_heldUntilDepth = m_open.size() - 2;
    m_lines = &m_heldForTheAttribute;
    writeValue(element.tag.text(), windows1252TextOf(std::move(element.text)), element.level - 2);
    m_lines = &m_text;
}

void StreamingImport::writeHeldForTheAttribute()
{
    m_text.append(m_heldForTheAttribute);
    m_heldForTheAttribute.clear();
}

template <class... Parts>
void StreamingImport::writeLine(int level, const Parts &...parts)
{
    m_lines->append(static_cast<std::size_t>(level), '\t');
    (m_lines->append(parts), ...);
    m_lines->append("\r\n");
    // Pieces that stay in the processor's cache until the reader takes them.
    constexpr std::size_t pieceSize = std::size_t(64) << 10;
    if (m_text.size() >= pieceSize)
        flushText();
}

void StreamingImport::flushText()
{
    m_takeText(m_text);
    m_text.clear();
}

std::string StreamingImport::windows1252TextOf(std::string utf8)
{
    auto converted = windows1252FromUtf8(std::move(utf8));
    if (converted.Unrepresentable > 0)
        addPlaceNote(m_record.Unrepresentable, m_path, converted.Unrepresentable);
    return std::move(converted.Text);
}

LineTag StreamingImport::tagOf(std::string_view name, const std::vector<ParsedAttribute> &attributes,
                               const StandardElement *standard)
{
    if (name == tagCarrierName) {
        for (const auto &attribute : attributes) {
            if (attribute.name == tagCarrierAttribute)
                return {{}, windows1252FromUtf8(decodedValue(attribute.value)).Text};
        }
    }
    if (standard)
        return {textTagOf(*standard), {}};
    return {{}, windows1252FromUtf8(name).Text};
}

// libxml2 hands attribute values over with their references to entities
// and to '&' unresolved; a document tree resolves them.
std::string StreamingImport::decodedValue(std::string_view value)
{
    if (value.find('&') == std::string_view::npos)
        return std::string(value);
    auto *decoded = xmlStringLenDecodeEntities(m_context, reinterpret_cast<const xmlChar *>(value.data()),
                                               static_cast<int>(value.size()), XML_SUBSTITUTE_REF, 0, 0, 0);
    std::string text(textOf(decoded));
    xmlFree(decoded);
    return text;
}

void StreamingImport::noteAttributes(std::string_view name, const std::vector<ParsedAttribute> &attributes)
{
    for (const auto &attribute : attributes) {
        // Schema locations and the tag carrier's tag are no data of the record.
        if (textOf(attribute.namespaceUri) == schemaInstanceNamespace)
            continue;
        if (name == tagCarrierName && attribute.name == tagCarrierAttribute)
            continue;
        addPlaceNote(m_record.Attributes, m_path + "/@" + std::string(attribute.name), 1);
    }
}

// A value of one line is an item line. More lines stand below the tag of a
// memo, as its lines, or continue the first line of an element the tree
// does not know; for an item they are joined into one line, so that a
// value of a list of items (originators, keywords) stays whole.
void StreamingImport::writeValue(std::string_view tag, const std::string &text, int level)
{
    if (text.find('\n') == std::string::npos) {
        const auto value = trimmed(text);
        if (value.empty())
            writeLine(level, tag, ":");
        else
            writeLine(level, tag, ": ", value);
        return;
    }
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
        writeLine(level, tag, ": ", joined);
        return;
    }
    // The text of an element the tree does not know starts on its tag's
    // line, so that no line of it, whatever it looks like, is taken for a
    // child element when the project is written as XML again.
    if (first == lines.size()) {
        writeLine(level, tag, ":");
        return;
    }
    if (lines.size() - first == 1 || !standardElementByTag(tag)) {
        writeLine(level, tag, ": ", lines[first]);
        ++first;
    } else {
        writeLine(level, tag, ":");
    }
    for (auto i = first; i < lines.size(); ++i)
        writeLine(level + 1, lines[i]);
}

// The older form of a G-ring: "longitude latitude" pairs separated by commas.
void StreamingImport::writeRing(OpenElement &ring)
{
    const int level = ring.level;
    const auto text = windows1252TextOf(std::move(ring.text));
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
        writeValue(ring.tag.text(), text, level);
        return;
    }
    for (const auto &[latitude, longitude] : points) {
        writeLine(level, "G-Ring_Latitude: ", latitude);
        writeLine(level, "G-Ring_Longitude: ", longitude);
    }
}

// The parser's reading callback: C code, through which no exception may
// pass. A failure of the pieces is kept and thrown on after the parse.
class PieceReader {
public:
    explicit PieceReader(const XmlPieces &nextPiece)
        : m_nextPiece(nextPiece)
    {
    }

    static int read(void *reader, char *buffer, int length)
    {
        return static_cast<PieceReader *>(reader)->read(buffer, static_cast<std::size_t>(length));
    }

    void throwAnyFailure() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    int read(char *buffer, std::size_t length)
    {
        // The first failure names the cause; the parser may ask again.
        if (m_failure)
            return -1;
        try {
            if (m_rest.empty())
                m_rest = m_nextPiece();
        } catch (...) {
            m_failure = std::current_exception();
            return -1;
        }
        const auto count = m_rest.copy(buffer, length);
        m_rest.remove_prefix(count);
        return static_cast<int>(count);
    }

    const XmlPieces &m_nextPiece;
    std::string_view m_rest;
    std::exception_ptr m_failure;
};

} // namespace

bool looksLikeXml(std::string_view content)
{
    content = withoutByteOrderMark(content);
    const auto first = content.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && content[first] == '<';
}

XmlRecordText metadataTextFromXml(std::string_view xml, const std::string &fileName, const LeafTags &leafTags)
{
    std::string text;
    text.reserve(xml.size());
    const XmlPieces whole = [rest = xml]() mutable { return std::exchange(rest, {}); };
    auto record = metadataTextFromXml(whole, xml.size(), fileName, leafTags,
                                      [&text](std::string_view piece) { text.append(piece); });
    record.Text = std::move(text);
    return record;
}

XmlRecordText metadataTextFromXml(const XmlPieces &nextPiece, std::size_t size, const std::string &fileName,
                                  const LeafTags &leafTags, const XmlTextSink &takeText)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw MetaFileError(fileName, "the file is too large for an XML record");
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> context(xmlNewParserCtxt());
    if (!context)
        throw MetaFileError(fileName, "out of memory");
    XmlRecordText record;
    StreamingImport import(record, takeText, leafTags, context.get());
    // No XML_PARSE_NOENT (no entity is substituted, so none is fetched),
    // no XML_PARSE_DTDLOAD, no XML_PARSE_HUGE (libxml2's limit on nesting
    // stays in force; the import limits the length of text itself), and no
    // network at all.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    // Read through a callback rather than as a document in memory, which
    // libxml2 2.9 would first copy whole: the parser takes the record a few
    // kilobytes at a time and drops what it has parsed.
    PieceReader reader(nextPiece);
    XmlDocument document(
        xmlCtxtReadIO(context.get(), PieceReader::read, nullptr, &reader, fileName.c_str(), nullptr, options));
    reader.throwAnyFailure();
    const auto &firstError = import.firstError();
    if (!document || !firstError.message.empty())
        throw MetaFileError(fileName, firstError.message.empty() ? std::string("not well-formed XML")
                                                                 : lineText(firstError.line) + firstError.message);
    if (!import.metRoot())
        throw MetaFileError(fileName, "the document has no element");
    if (!import.refusal().empty())
        throw MetaFileError(fileName, import.refusal());
    import.flushText();
    return record;
}

} // namespace tarnwick
