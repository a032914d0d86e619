#include "MetaTextReader.h"

#include "MetaItem.h"
#include "MetaSection.h"
#include "Text.h"

#include <algorithm>
#include <vector>

namespace tarnwick {

namespace {

// Far above the standard's depth; deeper pushes are ignored.
constexpr std::size_t maximumDepth = 100;

struct OpenElement {
    TMetaDObject *element;
    // Indentation of the line that opened the element.
    int indentation;
};

class MetaTextReader {
public:
    explicit MetaTextReader(TMetaDGroup &sections)
        : m_sections(sections)
    {
        m_stack.reserve(maximumDepth);
        if (auto *first = sections.Items(0))
            m_stack.push_back({first, 0});
    }

    void readLine(std::string_view line);
    std::size_t linesTaken() const { return m_linesTaken; }

private:
    TMetaItem *openLeaf() const { return dynamic_cast<TMetaItem *>(m_stack.back().element); }
    void appendText(TMetaItem &leaf, std::string_view text);
    bool routeToOpenElement(std::string_view line, int indentation);
    bool routeToLowerElements(std::string_view line, int indentation);
    bool switchTopLevelSection(std::string_view key);
    void push(TMetaDObject *element, int indentation);
    void pushChain(TMetaDObject *found, int indentation);

    TMetaDGroup &m_sections;
    std::vector<OpenElement> m_stack;
    // Blank lines seen inside an open memo; kept only when more of the
    // memo's text follows, so paragraphs survive and trailing blanks do not.
    int m_pendingBlankLines = 0;
    std::size_t m_linesTaken = 0;
};

void MetaTextReader::appendText(TMetaItem &leaf, std::string_view text)
{
    if (auto *memo = dynamic_cast<TMetaMemoItem *>(&leaf)) {
        for (; m_pendingBlankLines > 0; --m_pendingBlankLines)
            memo->Lines.emplace_back();
    }
    m_pendingBlankLines = 0;
    leaf.AppendContinuation(text);
    ++m_linesTaken;
}

void MetaTextReader::readLine(std::string_view line)
{
    if (m_stack.empty())
        return;
    const auto text = trimmed(line);
    const int indentation = indentationOf(line);
    auto *leaf = openLeaf();

    // A line that carries no text (a lone ":" neither) is a blank line of an
    // open memo, so that it is dropped at the memo's end as a blank line is.
    const auto countBlankLine = [&] {
        if (dynamic_cast<TMetaMemoItem *>(leaf))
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
    const auto key = LineKey(line);
    if (key.empty()) {
        const auto value = LineValue(line);
        if (value.empty())
            countBlankLine();
        else if (leaf)
            appendText(*leaf, value);
        return;
    }
    m_pendingBlankLines = 0;
    // A key that no element takes belongs to an element this program does not
    // model; it is passed over rather than glued onto the open item.
    if (routeToOpenElement(line, indentation) || routeToLowerElements(line, indentation)
        || switchTopLevelSection(key))
        ++m_linesTaken;
}

bool MetaTextReader::routeToOpenElement(std::string_view line, int indentation)
{
    auto *top = m_stack.back().element;
    if (!dynamic_cast<TMetaSection *>(top))
        return false;
    auto *found = top->FindByLine(line);
    if (!found)
        return false;
    if (found != top)
        pushChain(found, indentation);
    return true;
}

bool MetaTextReader::routeToLowerElements(std::string_view line, int indentation)
{
    for (auto k = m_stack.size() - 1; k-- > 0;) {
        auto *found = m_stack[k].element->FindByLine(line);
        if (!found)
            continue;
        m_stack.resize(k + 1);
        if (found != m_stack.back().element)
            push(found, indentation);
        return true;
    }
    return false;
}

bool MetaTextReader::switchTopLevelSection(std::string_view key)
{
    for (const auto &section : m_sections) {
        if (section->TagName == key) {
            m_stack.assign(1, {section.get(), 0});
            return true;
        }
    }
    return false;
}

void MetaTextReader::push(TMetaDObject *element, int indentation)
{
    if (m_stack.size() < maximumDepth)
        m_stack.push_back({element, indentation});
}

void MetaTextReader::pushChain(TMetaDObject *found, int indentation)
{
    auto *top = m_stack.back().element;
    std::vector<TMetaDObject *> chain{found};
    for (auto *parent = found->Parent(); parent && parent != top; parent = parent->Parent())
        chain.push_back(parent);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        push(*it, indentation);
}

} // namespace

ReadReport ReadMetadataText(TMetaDGroup &sections, std::string_view text)
{
    constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        text.remove_prefix(utf8ByteOrderMark.size());

    MetaTextReader reader(sections);
    std::string_view::size_type start = 0;
    while (start < text.size()) {
        // A plain scan: find_first_of calls memchr once per character.
        const auto lineEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                          [](char c) { return c == '\r' || c == '\n'; });
        const auto end = static_cast<std::string_view::size_type>(lineEnd - text.begin());
        reader.readLine(text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
    return {.LinesTaken = reader.linesTaken()};
}

} // namespace tarnwick
