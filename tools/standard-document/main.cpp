// Turns the project's reference to the metadata standard (a Markdown file of
// headings and element tables) into the rich-text document FGDC.rtf that the
// editor shows beside the section tree. The editor finds an element by its
// number with one blank on each side (" 1.5 ") and a major section by its
// heading ("Identification Information --"), so both are written verbatim.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Element {
    std::string number, name, tag, obligation, repeats, content, description;
};

std::string trim(const std::string &text)
{
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::vector<std::string> tableCells(const std::string &line)
{
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            cells.push_back(trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

// Windows-1252 code of a Unicode code point, or 0 when it has none.
unsigned char windows1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    switch (codePoint) {
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2026: return 0x85;
    default: return 0;
    }
}

// Plain text of a Markdown cell or paragraph as RTF: emphasis marks and
// backquotes dropped, special characters escaped, UTF-8 written as
// Windows-1252 escapes (or Unicode escapes where 1252 has no code).
std::string rtfText(const std::string &markdown)
{
    std::string out;
    for (std::size_t i = 0; i < markdown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(markdown[i]);
        if (byte == '*' || byte == '`')
            continue;
        if (byte == '\\' || byte == '{' || byte == '}') {
            out += '\\';
            out += static_cast<char>(byte);
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        char32_t codePoint = 0;
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        codePoint = byte & (0x3F >> extra);
        for (; extra > 0 && i + 1 < markdown.size(); --extra)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(markdown[++i]) & 0x3F);
        if (const auto code = windows1252(codePoint)) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[code >> 4];
            out += hex[code & 0xF];
        } else {
            out += "\\u" + std::to_string(static_cast<int>(codePoint)) + "?";
        }
    }
    return out;
}

class DocumentWriter {
public:
    explicit DocumentWriter(std::ostream &out)
        : m_out(out)
    {
        m_out << "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                 "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                 "{\\colortbl;\\red31\\green56\\blue100;\\red89\\green89\\blue89;}\n"
                 "\\f0\\fs22\n";
    }
    ~DocumentWriter() { m_out << "}\n"; }

    void title(const std::string &text)
    {
        m_out << "\\pard\\sb120\\sa240\\f0\\fs36\\b\\cf1 " << rtfText(text) << "\\b0\\cf0\\fs22\\par\n";
    }
    void heading(const std::string &text)
    {
        m_out << "\\pard\\keepn\\sb480\\sa160\\f0\\fs30\\b\\cf1 " << rtfText(text) << "\\b0\\cf0\\fs22\\par\n";
    }
    void paragraph(const std::string &text)
    {
        m_out << "\\pard\\sa120 " << rtfText(text) << "\\par\n";
    }
    void element(const Element &element)
    {
        // Two blanks after the control word: the first ends it, the second
        // is the blank before the number that the editor searches for. That
        // blank (about 70 twips at 12 points) hangs into the margin, so that
        // a long name wrapped to a second line starts under the number.
        m_out << "\\pard\\keepn\\li70\\fi-70\\sb240\\sa60\\f0\\fs24\\b  " << rtfText(element.number) << " "
              << rtfText(element.name) << "\\b0\\fs22\\par\n";
        m_out << "\\pard\\li360\\sa120\\cf2 Tag: " << rtfText(element.tag)
              << "\\line Obligation: " << rtfText(element.obligation)
              << "\\line Repeats: " << rtfText(element.repeats)
              << "\\line Content: " << rtfText(element.content)
              << "\\cf0\\line\\line " << rtfText(element.description) << "\\par\n";
    }

private:
    std::ostream &m_out;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: standard-document REFERENCE.md OUT.rtf\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "standard-document: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream document;
    {
        DocumentWriter writer(document);
        std::string line;
        std::string paragraph;
        const auto flushParagraph = [&] {
            if (!paragraph.empty())
                writer.paragraph(paragraph);
            paragraph.clear();
        };
        while (std::getline(in, line)) {
            line = trim(line);
            if (line.rfind("# ", 0) == 0) {
                flushParagraph();
                writer.title(line.substr(2));
            } else if (line.rfind("## ", 0) == 0) {
                flushParagraph();
                writer.heading(line.substr(3));
            } else if (line.rfind("|", 0) == 0) {
                flushParagraph();
                const auto cells = tableCells(line);
                if (cells.size() == 7 && !cells[0].empty() && std::isdigit(static_cast<unsigned char>(cells[0][0])))
                    writer.element({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
            } else if (line.empty()) {
                flushParagraph();
            } else {
                paragraph += (paragraph.empty() ? "" : " ") + line;
            }
        }
        flushParagraph();
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << document.str();
    if (!out.flush()) {
        std::cerr << "standard-document: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
