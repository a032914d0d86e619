#pragma once

#include "model/MetaItem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnwick {

// A tag or control name given as a template argument, so that a leaf of the
// standard that differs from its siblings only in its traits is declared in
// one line.
template <std::size_t Size>
struct ElementName {
    constexpr ElementName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    constexpr std::string_view view() const { return {chars, Size - 1}; }

    char chars[Size];
};

template <class Leaf, ElementName tag, ElementName control, std::uint8_t obligation>
class TTaggedLeaf : public Leaf {
public:
    static constexpr std::string_view Tag = tag.view();

    TTaggedLeaf()
        : Leaf({.TagName = tag.view(), .ControlName = control.view(), .Obligation = obligation})
    {
    }
};

// Nearly every leaf of the spatial reference section is mandatory.
template <ElementName tag, ElementName control = "", std::uint8_t obligation = Mandatory>
using TTaggedItem = TTaggedLeaf<TMetaItem, tag, control, obligation>;

template <ElementName tag, ElementName control = "", std::uint8_t obligation = Mandatory>
using TTaggedMemoItem = TTaggedLeaf<TMetaMemoItem, tag, control, obligation>;

} // namespace tarnwick
