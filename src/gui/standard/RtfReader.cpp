/*
 * Parses RTF bytes in a single forward pass into a QTextDocument. read() scans the input: each '{'
 * pushes a copy of the current GroupState and each '}' pops it. Control words are parsed by
 * readControlWord and dispatched by apply, which switches destinations, fills the font and colour
 * tables, or changes character and paragraph properties. Shown characters collect in a pending run
 * that shares one character format. The run is inserted at the cursor when the format changes,
 * when a paragraph ends and at the end of the input. The tables are vectors that \f and \cf index
 * into when formats are built.
 */
#include "RtfReader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace tarnwick {

namespace {

// Deeper groups share the state of the last tracked one; real documents nest
// a few levels, so this only bounds what hostile input can make us allocate.
constexpr std::size_t maximumTrackedDepth = 256;
// Longer control words keep only their first 32 letters; these match none of the words this reader
// knows.
constexpr std::size_t maximumControlWordLength = 32;
// Digits after the tenth are still consumed but ignored. Ten digits reach at most 9999999999,
// which fits a long long before it is capped at INT_MAX.
constexpr int maximumParameterDigits = 10;
// RTF lengths are in twips; for example \li720 becomes 720 / 20 = 36 points.
constexpr int twipsPerPoint = 20;
// Bounds the font index and so the size of m_fonts, which holds at most 4096 entries.
constexpr int maximumFontIndex = 4095;

// Text is shown, Skip is discarded, and the two table destinations collect entries instead of
// text.
enum class Destination { Text, Skip, FontTable, ColorTable };

// Each group holds its own copy, so every property set inside a group reverts when the group
// closes.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Font size in half-points, as \fs gives it; 24 is 12 points.
    int halfPoints = 24;
    int font = 0;
    int color = 0;
    int unicodeFallbackLength = 1;
    int leftIndent = 0;
    // Of the paragraph's first line against the others; negative hangs.
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// word views into the input and is valid only while the input lives. parameter is empty when no
// digits follow the word.
struct ControlWord {
    std::string_view word;
    std::optional<int> parameter;
};

// Bytes 0x80 to 0x9F are looked up in the table. Every other byte is used as its own code point.
char16_t unicodeOfWindows1252(unsigned char byte)
{
    static constexpr std::array<char16_t, 32> highControlRange{
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return highControlRange[byte - 0x80];
    return byte;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Callers treat -1 as "not a hex digit".
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Destinations whose text is never shown.
bool isHiddenDestination(std::string_view word)
{
    static constexpr std::array<std::string_view, 22> hidden{
        "stylesheet", "info",     "pict",       "object",    "header",    "footer",   "headerl",   "headerr",
        "headerf",    "footerl",  "footerr",    "footerf",   "fldinst",   "listtable", "listoverridetable",
        "rsidtbl",    "generator", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl"};
    for (auto name : hidden) {
        if (word == name)
            return true;
    }
    return false;
}

// Used once per document. The constructor pushes the root state, so m_states is never empty and
// state() is always valid.
class RtfReader {
public:
    RtfReader(QTextDocument &document, std::string_view rtf)
        : m_cursor(&document)
        , m_rtf(rtf)
    {
        m_states.emplace_back();
    }

    void read();

private:
    // With more than the tracked depth of groups open, the deeper groups read and write this last
    // tracked state.
    GroupState &state() { return m_states.back(); }
    void openGroup();
    void closeGroup();
    ControlWord readControlWord();
    void controlSymbol(char symbol);
    void apply(const ControlWord &control);
    void applyParagraphProperty(const ControlWord &control);
    bool applyCharacterProperty(const ControlWord &control);
    void text(QChar character);
    void skipFallback();
    void flushText();
    void endParagraph();
    void readTableEntry(char c);
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;

    QTextCursor m_cursor;
    std::string_view m_rtf;
    std::size_t m_position = 0;
    std::vector<GroupState> m_states;
    // Counts the open groups beyond the tracked depth. Their closing braces are consumed before
    // any state is popped.
    std::size_t m_untrackedDepth = 0;
    // Set by \* at the start of a group: an unknown destination is skipped.
    bool m_ignorableDestination = false;
    // Set by '{' and cleared by the next control word, symbol or text, so destination words take
    // effect only as the first item in a group.
    bool m_groupStart = false;
    QString m_pending;
    QTextCharFormat m_pendingFormat;
    // Building formats is costly: only after a group or property changed.
    bool m_formatChanged = true;
    // Marks that the next text starts a paragraph and must first set its block format.
    bool m_paragraphStarts = true;

    std::vector<QString> m_fonts;
    // The font-table entry being read: its index from \f and its name characters up to ';'.
    int m_fontIndex = 0;
    QString m_fontName;
    std::vector<QColor> m_colors;
    // The red, green and blue parts of the colour entry being read, reset after each ';'.
    std::array<int, 3> m_colorParts{};
};

void RtfReader::read()
{
    while (m_position < m_rtf.size()) {
        const char c = m_rtf[m_position];
        if (c == '{') {
            ++m_position;
            openGroup();
        } else if (c == '}') {
            ++m_position;
            closeGroup();
        } else if (c == '\\') {
            ++m_position;
            // A backslash as the last byte ends the input.
            if (m_position >= m_rtf.size())
                break;
            if (isLetter(m_rtf[m_position])) {
                apply(readControlWord());
            } else {
                // The symbol is the single character after the backslash; the position moves past
                // it.
                controlSymbol(m_rtf[m_position++]);
            }
        } else {
            ++m_position;
            // Raw line breaks are formatting only. Paragraphs end at \par or at a backslash
            // followed by a line break.
            if (c == '\r' || c == '\n')
                continue;
            // Characters are table entries inside the tables, shown text in Text, and dropped in
            // Skip.
            if (state().destination == Destination::FontTable || state().destination == Destination::ColorTable)
                readTableEntry(c);
            else if (state().destination == Destination::Text)
                text(QChar(unicodeOfWindows1252(static_cast<unsigned char>(c))));
            m_groupStart = false;
        }
    }
    // Flushing here keeps the text of an input that ends inside open groups.
    flushText();
}

void RtfReader::openGroup()
{
    m_formatChanged = true;
    if (m_states.size() < maximumTrackedDepth) {
        // Copying first matters: push_back may reallocate and invalidate the reference that
        // state() returns.
        auto copy = state();
        m_states.push_back(copy);
    } else {
        ++m_untrackedDepth;
    }
    m_groupStart = true;
    // A \* from an earlier group must not carry into this one.
    m_ignorableDestination = false;
}

void RtfReader::closeGroup()
{
    m_formatChanged = true;
    if (m_untrackedDepth > 0) {
        --m_untrackedDepth;
    } else if (m_states.size() > 1) {
        // Stores a last font entry that has no trailing ';'; for example, {\f0 Arial} records
        // "Arial" as font 0.
        if (state().destination == Destination::FontTable && !m_fontName.isEmpty())
            readTableEntry(';');
        m_states.pop_back();
    }
    m_groupStart = false;
}

ControlWord RtfReader::readControlWord()
{
    const auto start = m_position;
    while (m_position < m_rtf.size() && isLetter(m_rtf[m_position]))
        ++m_position;
    const auto length = std::min(m_position - start, maximumControlWordLength);
    ControlWord control{m_rtf.substr(start, length), std::nullopt};
    bool negative = false;
    // A '-' is consumed even when no digits follow; the word then has no parameter.
    if (m_position < m_rtf.size() && m_rtf[m_position] == '-') {
        negative = true;
        ++m_position;
    }
    if (m_position < m_rtf.size() && isDigit(m_rtf[m_position])) {
        long long value = 0;
        int digits = 0;
        while (m_position < m_rtf.size() && isDigit(m_rtf[m_position])) {
            if (digits++ < maximumParameterDigits)
                value = value * 10 + (m_rtf[m_position] - '0');
            ++m_position;
        }
        // Capping before negating keeps the value in range: an overlong negative gives -INT_MAX.
        value = std::min<long long>(value, std::numeric_limits<int>::max());
        control.parameter = static_cast<int>(negative ? -value : value);
    }
    // A blank ends the control word and belongs to it.
    if (m_position < m_rtf.size() && m_rtf[m_position] == ' ')
        ++m_position;
    return control;
}

void RtfReader::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        // \* marks the group ignorable only directly after '{'. Anywhere else it clears the mark.
        m_ignorableDestination = m_groupStart;
        return;
    case '\'': {
        // An escape needs two hex digits. Otherwise the \' is dropped and the characters that
        // follow are read as ordinary text.
        if (m_position + 1 < m_rtf.size()) {
            const int high = hexValue(m_rtf[m_position]);
            const int low = hexValue(m_rtf[m_position + 1]);
            if (high >= 0 && low >= 0) {
                m_position += 2;
                if (state().destination == Destination::Text)
                    text(QChar(unicodeOfWindows1252(static_cast<unsigned char>(high * 16 + low))));
            }
        }
        break;
    }
    // These symbols go through text(), which drops them outside the Text destination.
    case '~':
        text(QChar(0x00A0));
        break;
    case '_':
        text(QChar(0x2011));
        break;
    case '-':
        text(QChar(0x00AD));
        break;
    case '\\':
    case '{':
    case '}':
        if (state().destination == Destination::Text)
            text(QChar::fromLatin1(symbol));
        break;
    // A backslash followed by a line break ends the paragraph, as \par does.
    case '\r':
    case '\n':
        endParagraph();
        break;
    default:
        break;
    }
    m_groupStart = false;
}

void RtfReader::apply(const ControlWord &control)
{
    // The flags are saved and cleared first, so any control word ends the group start whichever
    // branch it takes.
    const bool atGroupStart = m_groupStart;
    const bool ignorable = m_ignorableDestination;
    m_groupStart = false;
    m_ignorableDestination = false;
    const auto word = control.word;

    if (atGroupStart && word == "fonttbl") {
        state().destination = Destination::FontTable;
        return;
    }
    if (atGroupStart && word == "colortbl") {
        state().destination = Destination::ColorTable;
        // A second colour table replaces the first rather than extending it.
        m_colors.clear();
        return;
    }
    // Hidden destinations and those marked with \* are skipped only when unknown to the branches
    // above; \*\fonttbl still reads the font table.
    if (atGroupStart && (ignorable || isHiddenDestination(word))) {
        state().destination = Destination::Skip;
        return;
    }
    if (state().destination == Destination::ColorTable) {
        // A colour part with no parameter is 0, and values are clamped to 0 through 255.
        const int value = std::clamp(control.parameter.value_or(0), 0, 255);
        if (word == "red")
            m_colorParts[0] = value;
        else if (word == "green")
            m_colorParts[1] = value;
        else if (word == "blue")
            m_colorParts[2] = value;
        return;
    }
    if (state().destination == Destination::FontTable) {
        if (word == "f")
            m_fontIndex = std::clamp(control.parameter.value_or(0), 0, maximumFontIndex);
        return;
    }
    if (state().destination == Destination::Skip)
        return;

    // Every control word in text marks the format as changed. The next character rebuilds the
    // format and only starts a new run if the format really differs.
    m_formatChanged = true;
    if (word == "par") {
        endParagraph();
    } else if (word == "line") {
        text(QChar::LineSeparator);
    } else if (word == "tab") {
        text(QChar('\t'));
    } else if (word == "u" && control.parameter) {
        text(QChar(static_cast<char16_t>(*control.parameter)));
        skipFallback();
    } else if (word == "uc") {
        // Kept in the group state, so the count reverts when the group closes.
        state().unicodeFallbackLength = std::clamp(control.parameter.value_or(1), 0, 8);
    } else if (word == "emdash") {
        text(QChar(0x2014));
    } else if (word == "endash") {
        text(QChar(0x2013));
    } else if (word == "lquote") {
        text(QChar(0x2018));
    } else if (word == "rquote") {
        text(QChar(0x2019));
    } else if (word == "ldblquote") {
        text(QChar(0x201C));
    } else if (word == "rdblquote") {
        text(QChar(0x201D));
    } else if (word == "bullet") {
        text(QChar(0x2022));
    } else if (!applyCharacterProperty(control)) {
        applyParagraphProperty(control);
    }
}

bool RtfReader::applyCharacterProperty(const ControlWord &control)
{
    const auto word = control.word;
    const bool on = control.parameter.value_or(1) != 0;
    auto &current = state();
    if (word == "b")
        current.bold = on;
    else if (word == "i")
        current.italic = on;
    else if (word == "ul")
        current.underline = on;
    else if (word == "ulnone")
        current.underline = false;
    else if (word == "fs")
        current.halfPoints = std::clamp(control.parameter.value_or(24), 2, 3276);
    else if (word == "f")
        current.font = std::max(0, control.parameter.value_or(0));
    else if (word == "cf")
        current.color = std::max(0, control.parameter.value_or(0));
    else if (word == "plain") {
        const auto keep = current;
        current = GroupState{};
        current.destination = keep.destination;
        current.unicodeFallbackLength = keep.unicodeFallbackLength;
        current.leftIndent = keep.leftIndent;
        current.firstLineIndent = keep.firstLineIndent;
        current.spaceBefore = keep.spaceBefore;
        current.spaceAfter = keep.spaceAfter;
        current.alignment = keep.alignment;
    } else
        return false;
    return true;
}

void RtfReader::applyParagraphProperty(const ControlWord &control)
{
    const auto word = control.word;
    auto &current = state();
    // The clamp is ±31680 twips, which is ±1584 points after the conversion in blockFormat.
    const int value = std::clamp(control.parameter.value_or(0), -31680, 31680);
    if (word == "pard") {
        current.leftIndent = current.firstLineIndent = current.spaceBefore = current.spaceAfter = 0;
        current.alignment = Qt::AlignLeft;
    } else if (word == "li") {
        current.leftIndent = value;
    } else if (word == "fi") {
        current.firstLineIndent = value;
    } else if (word == "sb") {
        current.spaceBefore = value;
    } else if (word == "sa") {
        current.spaceAfter = value;
    } else if (word == "qc") {
        current.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        current.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        current.alignment = Qt::AlignJustify;
    } else if (word == "ql") {
        current.alignment = Qt::AlignLeft;
    }
}

void RtfReader::skipFallback()
{
    for (int i = 0; i < state().unicodeFallbackLength && m_position < m_rtf.size(); ++i) {
        const char c = m_rtf[m_position];
        if (c == '{' || c == '}')
            return;
        if (c == '\\') {
            if (m_position + 1 < m_rtf.size() && m_rtf[m_position + 1] == '\'')
                m_position += 4;
            else
                return;
        } else {
            ++m_position;
        }
    }
}

QTextCharFormat RtfReader::charFormat() const
{
    const auto &current = m_states.back();
    QTextCharFormat format;
    format.setFontWeight(current.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(current.italic);
    format.setFontUnderline(current.underline);
    format.setFontPointSize(current.halfPoints / 2.0);
    // A font index outside the table, or one with an empty name, leaves the family unset.
    if (static_cast<std::size_t>(current.font) < m_fonts.size() && !m_fonts[current.font].isEmpty())
        format.setFontFamilies({m_fonts[current.font]});
    // Colour 0 is never applied, so text with \cf0 keeps the view's default colour.
    if (current.color > 0 && static_cast<std::size_t>(current.color) < m_colors.size())
        format.setForeground(m_colors[current.color]);
    return format;
}

QTextBlockFormat RtfReader::blockFormat() const
{
    const auto &current = m_states.back();
    QTextBlockFormat format;
    format.setLeftMargin(static_cast<qreal>(current.leftIndent) / twipsPerPoint);
    format.setTextIndent(static_cast<qreal>(current.firstLineIndent) / twipsPerPoint);
    format.setTopMargin(static_cast<qreal>(current.spaceBefore) / twipsPerPoint);
    format.setBottomMargin(static_cast<qreal>(current.spaceAfter) / twipsPerPoint);
    format.setAlignment(current.alignment);
    return format;
}

void RtfReader::text(QChar character)
{
    if (state().destination != Destination::Text)
        return;
    // Formats are built only after a change. A run is flushed only when the new format differs, so
    // unchanged text joins the same run.
    if (m_formatChanged) {
        const auto format = charFormat();
        if (!m_pending.isEmpty() && format != m_pendingFormat)
            flushText();
        m_pendingFormat = format;
        m_formatChanged = false;
    }
    // The block format is applied at the paragraph's first character, so paragraph words between
    // \par and the text still take effect.
    if (m_pending.isEmpty() && m_paragraphStarts) {
        m_cursor.setBlockFormat(blockFormat());
        m_paragraphStarts = false;
    }
    m_pending.append(character);
}

void RtfReader::flushText()
{
    if (m_pending.isEmpty())
        return;
    m_cursor.insertText(m_pending, m_pendingFormat);
    m_pending.clear();
}

void RtfReader::endParagraph()
{
    if (state().destination != Destination::Text)
        return;
    flushText();
    // An empty paragraph has had no text to set its format, so it gets its format here before the
    // next block begins.
    if (m_paragraphStarts)
        m_cursor.setBlockFormat(blockFormat());
    // The new block starts with the current formats. m_paragraphStarts then lets its first text
    // apply any paragraph words read in between.
    m_cursor.insertBlock(blockFormat(), charFormat());
    m_paragraphStarts = true;
}

void RtfReader::readTableEntry(char c)
{
    if (state().destination == Destination::ColorTable) {
        if (c == ';') {
            // An entry with no colour words, such as the leading ';', is stored as black;
            // charFormat never uses index 0.
            m_colors.push_back(QColor(m_colorParts[0], m_colorParts[1], m_colorParts[2]));
            m_colorParts = {};
        }
        return;
    }
    if (c == ';') {
        // Growing to index + 1 leaves empty names in any gaps, and charFormat ignores empty names.
        if (m_fonts.size() <= static_cast<std::size_t>(m_fontIndex))
            m_fonts.resize(static_cast<std::size_t>(m_fontIndex) + 1);
        m_fonts[static_cast<std::size_t>(m_fontIndex)] = m_fontName.trimmed();
        m_fontName.clear();
        return;
    }
    // Each character that is not ';' in the font table extends the name, which is trimmed when
    // stored.
    m_fontName.append(QChar(unicodeOfWindows1252(static_cast<unsigned char>(c))));
}

} // namespace

void readRtf(QTextDocument &document, std::string_view rtf)
{
    // Clearing first means the document holds only what this input yields, even when the input is
    // malformed.
    document.clear();
    RtfReader(document, rtf).read();
}

} // namespace tarnwick
