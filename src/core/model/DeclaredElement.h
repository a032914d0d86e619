#pragma once

#include "MetaLeaf.h"
#include "MetaSection.h"

namespace tarnwick {

// A section class that differs from its base only in what its constructor
// states: `Self::traits` and the fixed children it creates, in the
// standard's order. One section of the standard then reads as one short
// declaration next to its row of the element table (leaves use MetaLeaf):
//
//     struct TMRStdsDlg : DeclaredElement<TMRStdsDlg, TMetaDlgSection, TStandardNameItem, TStandardVersionItem> {
//         static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 7.5 ",
//                                            .FormClass = "TFrmMRstd"};
//     };
template <class Self, class Base, class... FixedChildren> class DeclaredElement : public Base {
public:
    DeclaredElement()
        : Base(Self::traits)
    {
        (this->Children.template Add<FixedChildren>(), ...);
    }
};

// An untagged dialog section whose sheet edits one element, declared in one
// line like a leaf:
//
//     using TFeesDlgSection = SingleChildDlgSection<TFeesMemoItem, " 6.4.3 ", "TFrmFees", Mandatory>;
template <class Child, FixedText Number, FixedText Form, std::uint8_t ObligationCode = Optional>
class SingleChildDlgSection : public TMetaDlgSection {
public:
    SingleChildDlgSection()
        : TMetaDlgSection({.Obligation = ObligationCode, .StandardNumber = Number.view(), .FormClass = Form.view()})
    {
        Children.Add<Child>();
    }
};

} // namespace tarnwick
