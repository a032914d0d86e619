#pragma once

#include "MetaElement.h"

#include <algorithm>
#include <cstddef>

namespace tarnwick {

// A string literal that can be passed as a template argument.
template <std::size_t N>
struct FixedText {
    char Text[N]{};

    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view view() const { return {Text, N - 1}; }
};

// A leaf element that differs from its siblings only in what its constructor
// states, so that a standard's element table reads as one line per element:
//
//     using TTitleItem = MetaLeaf<TMetaItem, "Title", "EdtTitle", Mandatory>;
template <class Base, FixedText TagText, FixedText Control = "", std::uint8_t ObligationCode = Optional>
class MetaLeaf : public Base {
public:
    // The tag, for lists that open a record on it.
    static constexpr std::string_view Tag = TagText.view();

    MetaLeaf()
        : Base(MetaTraits{.TagName = Tag, .ControlName = Control.view(), .Obligation = ObligationCode})
    {
    }
};

} // namespace tarnwick
