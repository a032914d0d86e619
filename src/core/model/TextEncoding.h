#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// How the bytes of a text file stand for characters. The program's own
// files are Windows-1252; other tools write UTF-8, and some UTF-16.
enum class TextEncoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

// "UTF-8", "UTF-16" or "Windows-1252", as the open message names it.
std::string_view encodingName(TextEncoding encoding);

// The encoding a byte-order mark at the start of `start` names; Windows-1252
// when there is none.
TextEncoding encodingOfByteOrderMark(std::string_view start);

// Finds a file's encoding piece by piece: a byte-order mark names it; else
// a text that is valid UTF-8 and holds bytes beyond ASCII is UTF-8; any
// other text is Windows-1252, which every byte sequence is.
class EncodingScan {
public:
    void read(std::string_view piece);
    // Whether the rest of the text can no longer change the verdict: a
    // byte-order mark was read, or a byte that is no UTF-8.
    bool decided() const { return m_decided; }
    // The encoding of the text read so far, taken as the whole text.
    TextEncoding verdict() const;

private:
    void readUtf8(std::string_view bytes);
    void decide(TextEncoding encoding);

    // The first bytes, until they show whether a byte-order mark starts the text.
    std::string m_start;
    bool m_markChecked = false;
    bool m_decided = false;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    bool m_beyondAscii = false;
    // Continuation bytes of the character being read that are still to come.
    int m_continuations = 0;
    unsigned char m_lowest = 0x80;
    unsigned char m_highest = 0xBF;
};

// The encoding of a whole text, as EncodingScan finds it.
TextEncoding encodingOf(std::string_view text);

// Turns a file's bytes into the core's Windows-1252 piece by piece. A
// character cut across two pieces is read whole; a byte-order mark at the
// start is no text. Characters that Windows-1252 cannot hold become '?'.
class TextDecoder {
public:
    explicit TextDecoder(TextEncoding encoding);

    TextEncoding encoding() const { return m_encoding; }

    // The piece as Windows-1252, valid until the next call. Windows-1252
    // input comes back as it is, without a copy.
    std::string_view decode(std::string_view piece);
    // What remains of a character cut off by the end of the text.
    std::string_view finish();
    // Where the text of the last call holds a '?' that stands for a
    // character Windows-1252 cannot hold, in increasing order.
    const std::vector<std::size_t> &replaced() const { return m_replaced; }

private:
    void decodeUtf8(std::string_view piece);
    void decodeUtf16(std::string_view piece);
    void takeUtf16Unit(char16_t unit);
    void keepCutBytes();
    void append(char32_t character);

    TextEncoding m_encoding;
    std::string m_text;
    std::vector<std::size_t> m_replaced;
    bool m_atStart = true;
    // A UTF-8 sequence or UTF-16 code unit begun but not ended.
    std::string m_cut;
    int m_continuations = 0;
    unsigned char m_lowest = 0x80;
    unsigned char m_highest = 0xBF;
    char32_t m_character = 0;
    // A UTF-16 high surrogate waiting for its low half.
    char16_t m_highSurrogate = 0;
};

} // namespace tarnwick
