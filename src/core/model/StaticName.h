#pragma once

#include <cassert>
#include <ostream>
#include <string>
#include <string_view>

namespace tarnwick {

// A name from the program's own tables and designs (a tag, a control, a
// standard number, a form class): text that lives as long as the program
// and ends in a NUL, held as one pointer. Every element of a record carries
// several names, and a record of a million lines has millions of elements:
// a view would take twice the room.
class StaticName {
public:
    constexpr StaticName() = default;
    constexpr StaticName(const char *text)
        : m_text(text)
    {
    }
    // For views of such text only (literals, the tables' names): the NUL
    // must follow the view.
    constexpr StaticName(std::string_view text)
        : m_text(text.data())
    {
        assert(std::is_constant_evaluated() || text.data()[text.size()] == '\0');
    }

    constexpr std::string_view view() const { return m_text; }
    constexpr operator std::string_view() const { return m_text; }
    constexpr bool empty() const { return m_text[0] == '\0'; }
    constexpr std::size_t size() const { return view().size(); }

    // Compared without measuring the name first: the reader compares tags
    // with every line it reads.
    friend bool operator==(StaticName name, std::string_view text)
    {
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (name.m_text[index] == '\0' || name.m_text[index] != text[index])
                return false;
        }
        return name.m_text[text.size()] == '\0';
    }
    friend bool operator==(StaticName name, StaticName other) { return name == other.view(); }
    friend bool operator==(StaticName name, const char *text) { return name == std::string_view(text); }
    friend bool operator==(StaticName name, const std::string &text) { return name == std::string_view(text); }

    friend std::ostream &operator<<(std::ostream &stream, StaticName name) { return stream << name.m_text; }

private:
    const char *m_text = "";
};

} // namespace tarnwick
