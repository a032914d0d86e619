#include "Text.h"

namespace tarnwick {

namespace {

bool isTrimmable(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

char foldAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Position of the first ':' or '=' in already trimmed text.
std::string_view::size_type separatorOf(std::string_view text)
{
    // Every element asks for the key of every line it is offered: two scans
    // of the C library's, many bytes at a time, for the first ':' and for an
    // '=' before it (find_first_of would call memchr once per character).
    const auto colon = text.find(':');
    const auto equals = text.substr(0, colon).find('=');
    return equals != std::string_view::npos ? equals : colon;
}

} // namespace

std::string excerpt(std::string_view text)
{
    constexpr std::size_t longest = 80;
    if (text.size() <= longest)
        return std::string(text);
    return std::string(text.substr(0, longest)) + "...";
}

std::string_view trimmed(std::string_view text)
{
    std::string_view::size_type begin = 0;
    while (begin < text.size() && isTrimmable(text[begin]))
        ++begin;
    auto end = text.size();
    while (end > begin && isTrimmable(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool equalsIgnoreCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    // Most tags are written as the standard spells them.
    if (left == right)
        return true;
    for (std::string_view::size_type i = 0; i < left.size(); ++i) {
        if (foldAscii(left[i]) != foldAscii(right[i]))
            return false;
    }
    return true;
}

std::string_view LineKey(std::string_view line)
{
    const auto text = trimmed(line);
    const auto separator = separatorOf(text);
    if (separator == std::string_view::npos)
        return {};
    return text.substr(0, separator);
}

std::string_view LineValue(std::string_view line)
{
    const auto text = trimmed(line);
    const auto separator = separatorOf(text);
    if (separator == std::string_view::npos)
        return text;
    return trimmed(text.substr(separator + 1));
}

int indentationOf(std::string_view line)
{
    int count = 0;
    for (char c : line) {
        if (c != ' ' && c != '\t')
            break;
        ++count;
    }
    return count;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(utf8ByteOrderMark))
        text.remove_prefix(utf8ByteOrderMark.size());
    return text;
}

} // namespace tarnwick
