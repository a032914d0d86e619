#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Text is Windows-1252 bytes. Trimming removes leading and trailing bytes
// whose code is 32 or less (blanks, TABs, CR, LF and other control bytes).
std::string_view trimmed(std::string_view text);

// ASCII-only case folding: a-z equal A-Z and nothing else is folded.
bool equalsIgnoreCase(std::string_view left, std::string_view right);

// Key and value of one line of metadata text: the key is what stands before
// the first ':' or '=' of the trimmed line (not trimmed again), the value what
// follows it, trimmed; a line without separator has an empty key and the
// whole trimmed line as its value.
std::string_view LineKey(std::string_view line);
std::string_view LineValue(std::string_view line);

// Text of a file as a message quotes it: whole up to 80 bytes, else its
// first 80 followed by "...", so that a message stays readable whatever
// the file holds.
std::string excerpt(std::string_view text);

// Number of leading blanks and TABs; each counts one.
int indentationOf(std::string_view line);

// The mark some tools write at the start of a UTF-8 file; it is no text.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace tarnwick
