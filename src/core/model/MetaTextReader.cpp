#include "MetaTextReader.h"

#include "ElementPath.h"
#include "MetaItem.h"
#include "MetaSection.h"
#include "Text.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace tarnwick {

// Not anonymous: the stream reader's state holds the reader.
namespace textreading {

// Far above the standard's depth; deeper pushes are ignored.
constexpr std::size_t maximumDepth = 100;

struct OpenElement {
    TMetaDObject *element;
    // Indentation of the line that opened the element.
    int indentation;
    // Opened by its own heading line: once the text has shown that it
    // indents what stands under a heading, a line as indented as the heading
    // stands beside the element, never in it.
    bool heading = false;
};

// A line that no element takes opens a block of unknown content: it and the
// lines deeper than it are kept together under the section it stood under.
struct UnknownBlock {
    TMetaSection *holder;
    int indentation;
    // Whether the block stands beside a top-level section rather than in it.
    bool besideSection;
    // Indentations of the block's open lines, to tell nesting whatever the
    // width of one level.
    std::vector<int> open;
    int pendingBlankLines = 0;
};

// The first single-value item tagged `key` below `section` that already
// holds a value. The tag must match exactly, as a record's opening tag does.
TMetaItem *filledItemTagged(TMetaSection &section, std::string_view key)
{
    for (const auto &child : section.Children) {
        if (auto *item = elementCast<TMetaItem>(child.get())) {
            if (!item->TakesAnotherLine() && item->TagName == key)
                return item;
        } else if (auto *inner = elementCast<TMetaSection>(child.get())) {
            if (auto *found = filledItemTagged(*inner, key))
                return found;
        }
    }
    return nullptr;
}

class MetaTextReader {
public:
    MetaTextReader(TMetaDGroup &sections, bool indentedText)
        : m_sections(sections)
        , m_indentedText(indentedText)
    {
        m_stack.reserve(maximumDepth);
        if (auto *first = sections.Items(0))
            m_stack.push_back({first, 0});
    }

    void readLine(std::string_view line);
    // Notes `count` characters of the line just read that were read as '?'
    // at the element that took the line, or that keeps it as unknown content.
    void noteUnrepresentable(std::string_view line, std::size_t count);
    ReadReport report() const { return m_report; }

private:
    TMetaItem *openLeaf() const { return elementCast<TMetaItem>(m_stack.back().element); }
    void appendText(TMetaItem &leaf, std::string_view text);
    void closeDeeperElements(int indentation);
    std::size_t enclosingElement(int indentation);
    bool routeToOpenElement(std::string_view line, int indentation);
    bool routeToLowerElements(std::string_view line, int indentation, std::size_t enclosing);
    bool switchTopLevelSection(std::string_view line, std::string_view key, int indentation);
    void keepValueOfHeading(TMetaDObject *found, std::string_view line);
    bool startRecordForRepeatedValue(std::string_view line, std::string_view key, int indentation,
                                     std::size_t enclosing);
    void startUnknownBlock(std::string_view text, std::string_view key, int indentation);
    void keepUnknownLine(std::string_view text, int indentation);
    void reportKeptLine(std::string_view name);
    bool takesLinesAt(const OpenElement &open, int indentation) const;
    bool endsBlockBesideSections(std::string_view text) const;
    void push(TMetaDObject *element, int indentation, bool heading = false);
    void pushChain(TMetaDObject *found, int indentation, bool heading);

    TMetaDGroup &m_sections;
    // Whether the text indents the lines below a heading: only then does a
    // line at the margin stand beside the top-level sections.
    const bool m_indentedText;
    // Whether a tagged line stood more indented than the heading it is under.
    bool m_headingsIndentTheirLines = false;
    // The indentation of the first top-level heading: the file's margin.
    std::optional<int> m_margin;
    std::vector<OpenElement> m_stack;
    std::optional<UnknownBlock> m_unknown;
    // Blank lines seen inside an open memo; kept only when more of the
    // memo's text follows, so paragraphs survive and trailing blanks do not.
    int m_pendingBlankLines = 0;
    std::size_t m_lineNumber = 0;
    ReadReport m_report;
};

void MetaTextReader::appendText(TMetaItem &leaf, std::string_view text)
{
    if (auto *memo = elementCast<TMetaMemoItem>(&leaf)) {
        for (; m_pendingBlankLines > 0; --m_pendingBlankLines)
            memo->Lines.emplace_back();
    }
    m_pendingBlankLines = 0;
    leaf.AppendContinuation(text);
    ++m_report.LinesTaken;
}

void MetaTextReader::readLine(std::string_view line)
{
    ++m_lineNumber;
    if (m_stack.empty())
        return;
    const auto text = trimmed(line);
    const int indentation = indentationOf(line);
    if (m_unknown && (text.empty() || indentation > m_unknown->indentation) && !endsBlockBesideSections(text)) {
        keepUnknownLine(text, indentation);
        return;
    }
    m_unknown.reset();
    auto *leaf = openLeaf();

    // A line that carries no text (a lone ":" neither) is a blank line of an
    // open memo, so that it is dropped at the memo's end as a blank line is.
    const auto countBlankLine = [&] {
        if (elementCast<TMetaMemoItem>(leaf))
            ++m_pendingBlankLines;
    };
    if (text.empty()) {
        countBlankLine();
        return;
    }
    // Below an open memo or item, deeper lines are its text, whatever they hold.
    if (leaf && indentation > m_stack.back().indentation) {
        appendText(*leaf, text);
        return;
    }
    // A line less indented than the open item is no more of its text.
    closeDeeperElements(indentation);
    leaf = openLeaf();
    // Elements read a line's key and value only, which the trimmed text
    // gives without trimming it again for each element asked.
    const auto key = LineKey(text);
    // A line without a tag continues the open value in text that indents
    // nothing; where text is indented, a value's own lines stand deeper, and
    // one beside the value is content of its own.
    if (key.empty()) {
        const auto value = LineValue(text);
        if (value.empty())
            countBlankLine();
        else if (leaf && !m_indentedText)
            appendText(*leaf, value);
        else
            startUnknownBlock(text, key, indentation);
        return;
    }
    m_pendingBlankLines = 0;
    const auto enclosing = enclosingElement(indentation);
    if (routeToOpenElement(text, indentation) || routeToLowerElements(text, indentation, enclosing)
        || switchTopLevelSection(text, key, indentation) || startRecordForRepeatedValue(text, key, indentation, enclosing))
        ++m_report.LinesTaken;
    else
        startUnknownBlock(text, key, indentation);
}

// An element opened by a line indented deeper than this one cannot hold it.
// Unknown content written back after a section's known children depends on
// this: its lines must not be taken by the subtree of the sibling before
// them. A line at the margin of its top-level section is not indented at
// all, as in files of tools that write no indentation, and closes nothing.
void MetaTextReader::closeDeeperElements(int indentation)
{
    if (indentation <= m_stack.front().indentation)
        return;
    while (m_stack.size() > 1 && m_stack.back().indentation > indentation) {
        m_stack.pop_back();
        m_pendingBlankLines = 0;
    }
}

// In indented text a heading bounds what stands below it: a line more
// indented than an open element's heading belongs to that element, and no
// element outside it may take the line, nor start another record for it.
// Text that indents nothing marks no bounds.
std::size_t MetaTextReader::enclosingElement(int indentation)
{
    if (!m_indentedText)
        return 0;
    for (auto k = m_stack.size(); k-- > 0;) {
        if (m_stack[k].indentation < indentation) {
            m_headingsIndentTheirLines = m_headingsIndentTheirLines || m_stack[k].heading;
            return k;
        }
    }
    return 0;
}

// Project files indent the spatial reference section's heading by one TAB:
// after a block kept at the margin it is still the next section's heading.
bool MetaTextReader::endsBlockBesideSections(std::string_view text) const
{
    if (!m_unknown->besideSection || !LineValue(text).empty())
        return false;
    const auto key = LineKey(text);
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [key](const auto &section) { return section->TagName == key; });
}

bool MetaTextReader::takesLinesAt(const OpenElement &open, int indentation) const
{
    return !(open.heading && m_headingsIndentTheirLines && open.indentation >= indentation);
}

// A section named by a line without a value was opened by its heading.
bool isHeading(const TMetaDObject *found, std::string_view line)
{
    return elementCast<const TMetaSection>(found) && LineValue(line).empty();
}

bool MetaTextReader::routeToOpenElement(std::string_view line, int indentation)
{
    auto *top = m_stack.back().element;
    if (!elementCast<TMetaSection>(top) || !takesLinesAt(m_stack.back(), indentation))
        return false;
    auto *found = top->FindByLine(line);
    if (!found)
        return false;
    keepValueOfHeading(found, line);
    if (found != top)
        pushChain(found, indentation, isHeading(found, line));
    return true;
}

bool MetaTextReader::routeToLowerElements(std::string_view line, int indentation, std::size_t enclosing)
{
    for (auto k = m_stack.size() - 1; k-- > enclosing;) {
        if (!takesLinesAt(m_stack[k], indentation))
            continue;
        auto *found = m_stack[k].element->FindByLine(line);
        if (!found)
            continue;
        keepValueOfHeading(found, line);
        m_stack.resize(k + 1);
        if (found != m_stack.back().element)
            pushChain(found, indentation, isHeading(found, line));
        return true;
    }
    return false;
}

// A section has no value of its own: a value on its heading's line ("Cross_
// Reference: see below") is kept as its content, written back below it.
void MetaTextReader::keepValueOfHeading(TMetaDObject *found, std::string_view line)
{
    auto *section = elementCast<TMetaSection>(found);
    if (!section || LineValue(line).empty() || !equalsIgnoreCase(section->TagName, LineKey(line)))
        return;
    section->Unknown.push_back({0, std::string(line)});
    reportKeptLine(LineKey(line));
}

// A top-level heading opens its section, at the margin or where project
// files put it; where headings indent their lines, one indented deeper is
// a copy that another tool nested in the section it stands in, and stays
// there as kept content.
bool MetaTextReader::switchTopLevelSection(std::string_view line, std::string_view key, int indentation)
{
    for (const auto &section : m_sections) {
        if (section->TagName != key)
            continue;
        const auto *topLevel = elementCast<const TMetaSection>(section.get());
        const int headingIndentation = topLevel && topLevel->headsItsPartAtTheMargin() ? 0 : 1;
        if (!m_margin)
            m_margin = indentation;
        if (m_headingsIndentTheirLines && indentation > *m_margin + headingIndentation)
            return false;
        keepValueOfHeading(section.get(), line);
        m_stack.assign(1, {section.get(), 0});
        // A heading of a repeated top-level section opens a record of its
        // own, whichever of its elements comes first; the list stays open,
        // as a heading may hold several records, each begun by its own
        // opening line.
        if (auto *records = elementCast<TMetaDynamicSection>(section.get()))
            records->ClaimRecord();
        return true;
    }
    return false;
}

// A second value for an element that a record holds once, written without
// the record's own opening line, belongs to the next record of that list.
bool MetaTextReader::startRecordForRepeatedValue(std::string_view line, std::string_view key, int indentation,
                                                 std::size_t enclosing)
{
    // Where headings indent their lines the file marks its records: a
    // repeated value is kept where it stands rather than starting one.
    if (m_headingsIndentTheirLines)
        return false;
    // The bottom of the stack is a top-level section, never a record; the
    // list that gets the new record must stand inside the enclosing element.
    for (auto k = m_stack.size(); k-- > enclosing + 1;) {
        auto *record = elementCast<TMetaSection>(m_stack[k].element);
        auto *list = record ? elementCast<TMetaDynamicSection>(record->Parent()) : nullptr;
        auto *filled = list ? filledItemTagged(*record, key) : nullptr;
        if (!filled)
            continue;
        const auto path = pathBelow(*record, filled);
        auto *added = elementCast<TMetaSection>(list->AddRecord(record->ClassType()));
        auto *item = added && path ? elementCast<TMetaItem>(follow(*added, *path)) : nullptr;
        if (!item)
            return false;
        item->AppendValue(LineValue(line));
        m_stack.resize(k);
        pushChain(item, indentation, false);
        return true;
    }
    return false;
}

void MetaTextReader::startUnknownBlock(std::string_view text, std::string_view key, int indentation)
{
    // The section the line stood under: the deepest open one that began
    // less indented; the top-level section when none did.
    TMetaSection *holder = nullptr;
    for (const auto &open : m_stack) {
        auto *section = elementCast<TMetaSection>(open.element);
        if (section && (!holder || open.indentation < indentation))
            holder = section;
    }
    if (!holder)
        return;
    // Content of another tool between the top-level sections is kept with
    // the section before it, and written back at the margin, so that it is
    // not moved into that section.
    const bool besideSection = m_indentedText && indentation == 0;
    m_unknown = UnknownBlock{holder, indentation, besideSection, {indentation}};
    holder->Unknown.push_back({0, std::string(text), besideSection});
    reportKeptLine(key.empty() ? text : key);
}

// The first kept lines of a block are named in the open message, by tag.
void MetaTextReader::reportKeptLine(std::string_view name)
{
    ++m_report.UnknownLines;
    if (m_report.FirstUnknown.size() < ReadReport::reportedUnknownLines)
        m_report.FirstUnknown.push_back({m_lineNumber, std::string(name)});
}

void MetaTextReader::keepUnknownLine(std::string_view text, int indentation)
{
    auto &block = *m_unknown;
    if (text.empty()) {
        ++block.pendingBlankLines;
        return;
    }
    while (block.open.size() > 1 && block.open.back() >= indentation)
        block.open.pop_back();
    const int depth = static_cast<int>(block.open.size());
    block.open.push_back(indentation);
    for (; block.pendingBlankLines > 0; --block.pendingBlankLines)
        block.holder->Unknown.push_back({depth, {}, block.besideSection});
    block.holder->Unknown.push_back({depth, std::string(text), block.besideSection});
    ++m_report.UnknownLines;
}

void MetaTextReader::noteUnrepresentable(std::string_view line, std::size_t count)
{
    std::string path;
    if (m_unknown) {
        path = tagPathOf(*m_unknown->holder);
        const auto key = LineKey(trimmed(line));
        if (!key.empty())
            path.append("/").append(key);
    } else if (!m_stack.empty()) {
        path = tagPathOf(*m_stack.back().element);
    }
    addPlaceNote(m_report.Unrepresentable, path, count);
}

void MetaTextReader::push(TMetaDObject *element, int indentation, bool heading)
{
    if (m_stack.size() < maximumDepth)
        m_stack.push_back({element, indentation, heading});
}

// Pushes `found` and the elements between it and the open element it
// stands under: the top one, or a lower one where the top answered with
// the next record of its own list (a further option under one heading).
void MetaTextReader::pushChain(TMetaDObject *found, int indentation, bool heading)
{
    auto *top = m_stack.back().element;
    std::vector<TMetaDObject *> chain{found};
    auto *parent = found->Parent();
    for (; parent && parent != top; parent = parent->Parent()) {
        const auto open = std::find_if(m_stack.begin(), m_stack.end(),
                                       [parent](const OpenElement &element) { return element.element == parent; });
        if (open != m_stack.end()) {
            m_stack.erase(open + 1, m_stack.end());
            break;
        }
        chain.push_back(parent);
    }
    // An element that another one answered for, below no open element.
    if (!parent)
        chain.assign(1, found);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        push(*it, indentation, heading && *it == found);
}

// Reads the lines of `text`; a last line without its end is read too.
// `replaced` holds the places in `text` of characters read as '?', which
// are noted at the lines that hold them; returns how many were.
std::size_t readLines(MetaTextReader &reader, std::string_view text, std::span<const std::size_t> replaced = {})
{
    std::size_t noted = 0;
    // The next CR and the next LF, each found by a scan of the C library's,
    // many bytes at a time (find_first_of would call memchr once per
    // character), and searched for again only once passed: a text with only
    // one of them is scanned once for the other.
    const auto next = [text](char c, std::string_view::size_type from) {
        return std::min(text.find(c, from), text.size());
    };
    std::string_view::size_type start = 0;
    auto carriageReturn = next('\r', 0);
    auto lineFeed = next('\n', 0);
    while (start < text.size()) {
        if (carriageReturn < start)
            carriageReturn = next('\r', start);
        if (lineFeed < start)
            lineFeed = next('\n', start);
        const auto end = std::min(carriageReturn, lineFeed);
        const auto line = text.substr(start, end - start);
        reader.readLine(line);
        if (noted < replaced.size() && replaced[noted] < end) {
            const auto first = noted;
            while (noted < replaced.size() && replaced[noted] < end)
                ++noted;
            reader.noteUnrepresentable(line, noted - first);
        }
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
    return noted;
}

} // namespace textreading

void IndentationScan::read(std::string_view piece)
{
    // A byte-order mark, even one cut across pieces, is no indentation.
    for (; m_inMark && !piece.empty(); piece.remove_prefix(1)) {
        if (piece.front() != utf8ByteOrderMark[m_markBytes]) {
            m_inMark = false;
            m_atLineStart = m_markBytes == 0;
            break;
        }
        m_inMark = ++m_markBytes < utf8ByteOrderMark.size();
    }
    for (const char c : piece) {
        if (m_found)
            return;
        m_found = m_atLineStart && (c == '\t' || c == ' ');
        m_atLineStart = c == '\r' || c == '\n';
    }
}

ReadReport ReadMetadataText(TMetaDGroup &sections, std::string_view text)
{
    IndentationScan indentation;
    indentation.read(text);
    textreading::MetaTextReader reader(sections, indentation.found());
    textreading::readLines(reader, withoutByteOrderMark(text));
    return reader.report();
}

struct MetaTextStreamReader::State {
    State(TMetaDGroup &sections, TextEncoding encoding)
        : sections(sections)
        , decoder(encoding)
    {
    }

    // Reads decoded text; `replaced` are the places in it of characters read as '?'.
    void read(std::string_view text, std::span<const std::size_t> replaced);
    void dropByteOrderMark();

    TMetaDGroup &sections;
    TextDecoder decoder;
    // Made once it is known whether any line is indented.
    std::optional<textreading::MetaTextReader> reader;
    IndentationScan indentation;
    // The text read before that was known.
    std::string held;
    // The text after the last whole line read so far.
    std::string pending;
    // Places of characters read as '?' in `pending`.
    std::vector<std::size_t> pendingReplaced;
    bool started = false;
};

namespace {

void appendShifted(std::vector<std::size_t> &places, std::span<const std::size_t> added, std::size_t shift)
{
    for (const auto place : added)
        places.push_back(place + shift);
}

// The text before `cut` is gone, and so are the first `noted` places, which lay in it.
void forgetPlaces(std::vector<std::size_t> &places, std::size_t noted, std::size_t cut)
{
    places.erase(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(noted));
    for (auto &place : places)
        place -= cut;
}

} // namespace

MetaTextStreamReader::MetaTextStreamReader(TMetaDGroup &sections, bool anyLineIndented, TextEncoding encoding)
    : m_state(std::make_unique<State>(sections, encoding))
{
    m_state->reader.emplace(sections, anyLineIndented);
}

MetaTextStreamReader::MetaTextStreamReader(TMetaDGroup &sections)
    : m_state(std::make_unique<State>(sections, TextEncoding::Windows1252))
{
}

MetaTextStreamReader::~MetaTextStreamReader() = default;

void MetaTextStreamReader::read(std::string_view piece)
{
    auto &decoder = m_state->decoder;
    const auto text = decoder.decode(piece);
    m_state->read(text, decoder.replaced());
}

void MetaTextStreamReader::State::read(std::string_view text, std::span<const std::size_t> replaced)
{
    // Only a reader of Windows-1252 finds the indentation itself, and in
    // such text no character is replaced.
    if (!reader) {
        indentation.read(text);
        held.append(text);
        if (!indentation.found())
            return;
        reader.emplace(sections, true);
        const auto wasHeld = std::move(held);
        read(wasHeld, {});
        return;
    }
    // What is pending is one unfinished line, but for a CR held back at its
    // end: only from there on can a line end, so that a line of many pieces
    // is not searched again for each.
    std::size_t searchFrom = pending.empty() ? 0 : pending.size() - 1;
    appendShifted(pendingReplaced, replaced, pending.size());
    pending.append(text);
    if (!started) {
        // Wait for the bytes that tell whether the text starts with a byte-order mark.
        if (pending.size() < utf8ByteOrderMark.size())
            return;
        dropByteOrderMark();
        started = true;
        searchFrom = 0;
    }
    // A CR at the end may be the first half of a CR LF.
    const auto considered = std::string_view(pending).substr(0, pending.size() - (pending.ends_with('\r') ? 1 : 0));
    if (searchFrom >= considered.size())
        return;
    const auto lastInNew = considered.substr(searchFrom).find_last_of("\r\n");
    if (lastInNew == std::string_view::npos)
        return;
    const auto lastEnd = searchFrom + lastInNew;
    const auto noted = textreading::readLines(*reader, considered.substr(0, lastEnd + 1), pendingReplaced);
    pending.erase(0, lastEnd + 1);
    forgetPlaces(pendingReplaced, noted, lastEnd + 1);
}

void MetaTextStreamReader::State::dropByteOrderMark()
{
    const auto mark = pending.size() - withoutByteOrderMark(pending).size();
    pending.erase(0, mark);
    forgetPlaces(pendingReplaced, 0, mark);
}

ReadReport MetaTextStreamReader::finish()
{
    auto &state = *m_state;
    if (const auto cut = state.decoder.finish(); !cut.empty())
        state.read(cut, state.decoder.replaced());
    if (!state.reader) {
        state.reader.emplace(state.sections, false);
        const auto wasHeld = std::move(state.held);
        state.read(wasHeld, {});
    }
    if (!state.started)
        state.dropByteOrderMark();
    textreading::readLines(*state.reader, state.pending, state.pendingReplaced);
    state.pending.clear();
    state.pendingReplaced.clear();
    auto report = state.reader->report();
    report.Encoding = state.decoder.encoding();
    return report;
}

} // namespace tarnwick
