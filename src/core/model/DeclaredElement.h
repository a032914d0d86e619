#pragma once

#include "MetaSection.h"

namespace tarnwick {

// A section class that differs from its base only in what its constructor
// states: `Self::traits` and the fixed children it creates, in the
// standard's order. One section of the standard then reads as one short
// declaration next to its row of the element table (leaves use MetaLeaf):
//
//     struct TFeesDlgSection : DeclaredElement<TFeesDlgSection, TMetaDlgSection, TFeesMemoItem> {
//         static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 6.4.3 ",
//                                            .FormClass = "TFrmFees"};
//     };
template <class Self, class Base, class... FixedChildren> class DeclaredElement : public Base {
public:
    DeclaredElement()
        : Base(Self::traits)
    {
        (this->Children.template Add<FixedChildren>(), ...);
    }
};

} // namespace tarnwick
