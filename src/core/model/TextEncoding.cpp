/*
 * Finds and decodes the encoding of text files. EncodingScan takes pieces in order: it gathers the
 * first bytes until they show whether a byte-order mark is present, then checks UTF-8 byte by
 * byte, carrying an unfinished character from one piece to the next. TextDecoder works the same
 * way: bytes of a character cut across pieces wait in m_cut, and finish() empties them at the end
 * of the text. Every decoded character goes through append, which drops a leading mark and turns
 * what Windows-1252 cannot hold into '?', noting where.
 */
#include "TextEncoding.h"

#include "Text.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tarnwick {

namespace {

constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";
// Three bytes, the longest mark, so m_start never holds more.
constexpr std::size_t longestMark = utf8ByteOrderMark.size();

// What a lead byte of UTF-8 announces: how many continuation bytes follow,
// and the range of the first of them, which rules out overlong forms,
// surrogates and code points beyond U+10FFFF. No continuations for a byte
// that leads no sequence.
struct Utf8Lead {
    int continuations = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
};

// Follows the UTF-8 rules. 0xE0 needs A0..BF next, because E0 80..9F would be overlong forms. 0xED
// stops at 9F, which leaves out the surrogates D800..DFFF. 0xF4 stops at 8F, which ends at
// U+10FFFF. 0x80..0xC1 and 0xF5..0xFF fall through to the default with no continuations.
Utf8Lead utf8Lead(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, 0x80, 0xBF};
    if (byte == 0xE0)
        return {2, 0xA0, 0xBF};
    if (byte == 0xED)
        return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {2, 0x80, 0xBF};
    if (byte == 0xF0)
        return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {3, 0x80, 0xBF};
    if (byte == 0xF4)
        return {3, 0x80, 0x8F};
    return {};
}

// The position of the first byte from `from` on that is not ASCII, or the
// end. Most text of a record is ASCII, and a large file is scanned whole
// before it is read: a block at a time, its words joined without a branch,
// which the compiler turns into vector instructions.
std::size_t firstBeyondAscii(std::string_view text, std::size_t from)
{
    constexpr std::uint64_t highBits = 0x8080808080808080;
    constexpr std::size_t blockWords = 32;
    constexpr std::size_t blockSize = blockWords * sizeof(std::uint64_t);
    // Each block is 32 × 8 = 256 bytes. memcpy reads it whatever its alignment, and a block with
    // any high bit stops the loop so the byte loop below finds the exact position.
    for (; from + blockSize <= text.size(); from += blockSize) {
        std::uint64_t words[blockWords];
        std::memcpy(words, text.data() + from, blockSize);
        std::uint64_t joined = 0;
        for (const auto word : words)
            joined |= word;
        if (joined & highBits)
            break;
    }
    // Walks byte by byte through the rest of a block that holds a high byte, or through a tail
    // shorter than a block.
    while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80)
        ++from;
    return from;
}

// Whether the bytes so far could still grow into a mark. "\xEF\xBB" and "\xFF" could; an empty
// start is a prefix of every mark.
bool mayStartMark(std::string_view start)
{
    return utf8ByteOrderMark.starts_with(start) || utf16LittleEndianMark.starts_with(start)
        || utf16BigEndianMark.starts_with(start);
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string_view encodingName(TextEncoding encoding)
{
    // Both byte orders of UTF-16 share one name, and Windows1252 falls through to the last return.
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return "UTF-16";
    case TextEncoding::Windows1252:
        break;
    }
    return "Windows-1252";
}

TextEncoding encodingOfByteOrderMark(std::string_view start)
{
    if (start.starts_with(utf8ByteOrderMark))
        return TextEncoding::Utf8;
    if (start.starts_with(utf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (start.starts_with(utf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Windows1252;
}

void EncodingScan::read(std::string_view piece)
{
    // After a mark or an invalid byte, further pieces cannot change the result.
    if (m_decided)
        return;
    if (!m_markChecked) {
        // Fills m_start up to three bytes and leaves the rest in piece. For example, a first piece
        // of only "\xEF" gives m_start "\xEF", which is no mark yet but may start one, so read
        // returns and waits.
        const auto taken = std::min(piece.size(), longestMark - m_start.size());
        m_start.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        const auto marked = encodingOfByteOrderMark(m_start);
        if (marked != TextEncoding::Windows1252) {
            decide(marked);
            return;
        }
        // If the text ends here, say after "\xEF\xBB", m_markChecked stays false and verdict gives
        // Windows-1252.
        if (m_start.size() < longestMark && mayStartMark(m_start))
            return;
        m_markChecked = true;
        // The gathered bytes were removed from piece, so they are checked for UTF-8 here once and
        // not twice.
        readUtf8(m_start);
    }
    readUtf8(piece);
}

void EncodingScan::readUtf8(std::string_view bytes)
{
    // m_continuations, m_lowest and m_highest survive the call, so a character split between
    // pieces is checked as one.
    for (std::size_t i = 0; i < bytes.size() && !m_decided; ++i) {
        if (m_continuations == 0) {
            // Skips ASCII in blocks. If i now points at a lead byte, the loop's ++i after continue
            // moves past it.
            i = firstBeyondAscii(bytes, i);
            if (i == bytes.size())
                break;
            const auto lead = utf8Lead(static_cast<unsigned char>(bytes[i]));
            if (lead.continuations == 0) {
                decide(TextEncoding::Windows1252);
                break;
            }
            // Set only by a valid lead, so pure ASCII never counts as UTF-8.
            m_beyondAscii = true;
            m_continuations = lead.continuations;
            m_lowest = lead.lowest;
            m_highest = lead.highest;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < m_lowest || byte > m_highest) {
            decide(TextEncoding::Windows1252);
            break;
        }
        --m_continuations;
        m_lowest = 0x80;
        m_highest = 0xBF;
    }
}

void EncodingScan::decide(TextEncoding encoding)
{
    m_decided = true;
    m_encoding = encoding;
}

TextEncoding EncodingScan::verdict() const
{
    // Pure ASCII, an empty text, or text ending inside a character such as a last byte C3 all give
    // Windows-1252.
    if (m_decided)
        return m_encoding;
    // A text cut off inside a character is no UTF-8.
    const bool wholeCharacters = m_markChecked && m_continuations == 0;
    return m_beyondAscii && wholeCharacters ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

TextEncoding encodingOf(std::string_view text)
{
    EncodingScan scan;
    scan.read(text);
    return scan.verdict();
}

TextDecoder::TextDecoder(TextEncoding encoding)
    : m_encoding(encoding)
{
}

std::string_view TextDecoder::decode(std::string_view piece)
{
    // Nothing is appended, so replaced() stays empty for such input.
    if (m_encoding == TextEncoding::Windows1252)
        return piece;
    // Cleared on every call, so the returned view and replaced() describe only this piece.
    m_text.clear();
    m_replaced.clear();
    if (m_encoding == TextEncoding::Utf8)
        decodeUtf8(piece);
    else
        decodeUtf16(piece);
    return m_text;
}

std::string_view TextDecoder::finish()
{
    m_text.clear();
    m_replaced.clear();
    // Bytes of an unfinished UTF-8 sequence come out as Windows-1252 bytes. A lone UTF-16 byte or
    // unpaired high surrogate becomes one U+FFFD handed to append.
    if (m_encoding == TextEncoding::Utf8) {
        keepCutBytes();
    } else if (!m_cut.empty() || m_highSurrogate != 0) {
        // Half a code unit, or half a pair: a character that is not there.
        m_cut.clear();
        m_highSurrogate = 0;
        append(0xFFFD);
    }
    return m_text;
}

void TextDecoder::decodeUtf8(std::string_view piece)
{
    for (std::size_t i = 0; i < piece.size();) {
        const auto byte = static_cast<unsigned char>(piece[i]);
        if (m_continuations == 0) {
            // An ASCII run is copied as it is. After any text, a later FEFF is kept as a
            // character.
            const auto asciiEnd = firstBeyondAscii(piece, i);
            if (asciiEnd > i) {
                m_text.append(piece.substr(i, asciiEnd - i));
                m_atStart = false;
                i = asciiEnd;
                continue;
            }
            const auto lead = utf8Lead(byte);
            // The lead byte is kept so it can be written unchanged if the sequence fails.
            m_cut.assign(1, piece[i++]);
            m_continuations = lead.continuations;
            if (m_continuations == 0) {
                keepCutBytes();
                continue;
            }
            m_lowest = lead.lowest;
            m_highest = lead.highest;
            // Keeps the lead's payload bits: 0x3F >> 1 = 0x1F for two bytes, 0x0F for three, 0x07
            // for four. For example, C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            m_character = byte & (0x3F >> m_continuations);
            continue;
        }
        if (byte < m_lowest || byte > m_highest) {
            // The byte starts afresh.
            keepCutBytes();
            continue;
        }
        m_cut.push_back(piece[i++]);
        m_character = (m_character << 6) | (byte & 0x3F);
        m_lowest = 0x80;
        m_highest = 0xBF;
        if (--m_continuations == 0) {
            m_cut.clear();
            append(m_character);
        }
    }
}

// Bytes that are no UTF-8 in a file marked as UTF-8 are most likely
// Windows-1252 written into it by another tool: they are kept as that.
void TextDecoder::keepCutBytes()
{
    // m_atStart ends only when bytes are actually written.
    if (!m_cut.empty())
        m_atStart = false;
    m_text.append(m_cut);
    m_cut.clear();
    m_continuations = 0;
}

void TextDecoder::decodeUtf16(std::string_view piece)
{
    const bool littleEndian = m_encoding == TextEncoding::Utf16LittleEndian;
    // For example, the bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian
    // order.
    const auto unitOf = [littleEndian](char first, char second) {
        const auto low = static_cast<unsigned char>(littleEndian ? first : second);
        const auto high = static_cast<unsigned char>(littleEndian ? second : first);
        return static_cast<char16_t>(high << 8 | low);
    };
    // An odd byte left from the previous piece pairs with the first byte of this one.
    if (!m_cut.empty() && !piece.empty()) {
        takeUtf16Unit(unitOf(m_cut.front(), piece.front()));
        m_cut.clear();
        piece.remove_prefix(1);
    }
    std::size_t i = 0;
    for (; i + 1 < piece.size(); i += 2)
        takeUtf16Unit(unitOf(piece[i], piece[i + 1]));
    // A trailing odd byte waits for the next piece or for finish().
    if (i < piece.size())
        m_cut.assign(1, piece[i]);
}

void TextDecoder::takeUtf16Unit(char16_t unit)
{
    if (m_highSurrogate != 0) {
        const char32_t high = std::exchange(m_highSurrogate, 0);
        if (isLowSurrogate(unit)) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            append(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // A high surrogate without its low half becomes U+FFFD, and the current unit is then taken
        // on its own.
        append(0xFFFD);
    }
    if (isHighSurrogate(unit)) {
        m_highSurrogate = unit;
        return;
    }
    append(unit);
}

void TextDecoder::append(char32_t character)
{
    // Only the very first character can be dropped as a mark; the exchange ends m_atStart for any
    // character.
    if (std::exchange(m_atStart, false) && character == 0xFEFF)
        return;
    char byte = '?';
    if (!windows1252Of(character, byte)) {
        // The position of the '?' about to be pushed, so positions rise in order.
        m_replaced.push_back(m_text.size());
        byte = '?';
    }
    m_text.push_back(byte);
}

} // namespace tarnwick
