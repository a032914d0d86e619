#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tarnwick {

// The text of a section tree node. A large record's nodes repeat a few
// hundred texts, such as "Attribute Definition Source", hundreds of
// thousands of times: the nodes of one tree share one copy of each text,
// which the tree keeps.
class NodeText {
public:
    NodeText()
        : m_text(&empty())
    {
    }

    const std::string &str() const { return *m_text; }
    operator std::string_view() const { return *m_text; }

    friend bool operator==(const NodeText &text, std::string_view other) { return *text.m_text == other; }
    friend std::ostream &operator<<(std::ostream &out, const NodeText &text);

private:
    friend class SectionTree;
    explicit NodeText(const std::string &shared)
        : m_text(&shared)
    {
    }

    static const std::string &empty()
    {
        static const std::string none;
        return none;
    }

    const std::string *m_text;
};

} // namespace tarnwick
