#pragma once

#include "TextEncoding.h"
#include "UnknownContent.h"

#include <memory>
#include <string_view>

namespace tarnwick {

class TMetaDGroup;

// Reads indented metadata text into a freshly built tree whose top-level
// sections are `sections`. Each line is routed by its key to the element
// that takes it; indentation only tells whether a line below an open memo
// or item is more of its text. Lines may end in CR LF, LF or CR alone; a
// UTF-8 byte-order mark at the start is skipped. Reports the lines that an
// element took, so that a caller can tell a file without metadata, and those
// kept as unknown content.
ReadReport ReadMetadataText(TMetaDGroup &sections, std::string_view text);

// Whether a text indents any of its lines, found piece by piece. Only in
// a text that indents the lines below a heading does a block at the margin
// stand beside the top-level sections, so a reader must know it before
// its first line.
class IndentationScan {
public:
    void read(std::string_view piece);
    bool found() const { return m_found; }

private:
    bool m_inMark = true;
    std::size_t m_markBytes = 0;
    bool m_atLineStart = true;
    bool m_found = false;
};

// ReadMetadataText for a text handed over in pieces, as a large file is
// read: a line may run on from one piece into the next, and only the line
// being read is held.
class MetaTextStreamReader {
public:
    // The pieces are bytes of `encoding`, read as Windows-1252; characters
    // that it cannot hold are reported by element.
    MetaTextStreamReader(TMetaDGroup &sections, bool anyLineIndented,
                         TextEncoding encoding = TextEncoding::Windows1252);
    // Finds in the text itself whether it indents any line, for Windows-1252
    // text that cannot be read twice: what comes before its first indented
    // line is held until then.
    explicit MetaTextStreamReader(TMetaDGroup &sections);
    ~MetaTextStreamReader();

    void read(std::string_view piece);
    // Reads the last line, ended or not.
    ReadReport finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tarnwick
