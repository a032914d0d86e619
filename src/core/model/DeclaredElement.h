#pragma once

#include "MetaItem.h"
#include "MetaSection.h"

namespace tarnwick {

// An element class that differs from its base only in what its constructor
// states: `Self::traits`, and for a section the fixed children it creates in
// the standard's order. One element of the standard then reads as one short
// declaration next to its row of the element table:
//
//     struct TFeesMemoItem : DeclaredElement<TFeesMemoItem, TMetaMemoItem> {
//         static constexpr MetaTraits traits{.TagName = "Fees", .ControlName = "MemFees", .Obligation = Mandatory};
//     };
template <class Self, class Base, class... FixedChildren>
class DeclaredElement : public Base {
public:
    DeclaredElement()
        : Base(Self::traits)
    {
        (this->Children.template Add<FixedChildren>(), ...);
    }
};

} // namespace tarnwick
