#pragma once

#include <string_view>

class QTextDocument;

namespace tarnwick {

// Reads rich text into a document: paragraphs, line breaks and tabs, bold,
// italic, underline, font sizes, the font and colour tables, indents and
// spacing of paragraphs, Windows-1252 and Unicode escapes. Destinations it
// does not show (pictures, document information, style sheets and every
// group marked as ignorable) are skipped. Malformed input never fails: stray
// braces are ignored and an unfinished document keeps what was read.
void readRtf(QTextDocument &document, std::string_view rtf);

} // namespace tarnwick
