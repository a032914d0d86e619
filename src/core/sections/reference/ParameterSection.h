#pragma once

#include "EitherOrFillState.h"
#include "model/MetaSection.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tarnwick {

// One parameter of a projection or grid system: the element that holds it
// and the sheet control bound to it (empty: the element keeps its own).
struct ParameterSlot {
    TMetaClass elementClass;
    std::string_view controlName = {};
};

// The standard's projections and grid systems differ only in their tag and
// their parameters, so each is declared as data of this form.
struct ParameterSectionLayout {
    std::string_view tagName;
    std::vector<ParameterSlot> parameters;
    // Parameters of which one suffices (a standard parallel or a scale
    // factor; the projections a grid system may be defined on); all others
    // are mandatory.
    EitherOrGroup eitherOr = {};

    // The same parameters bound to other controls, in parameter order.
    ParameterSectionLayout boundTo(std::initializer_list<std::string_view> controlNames) const;
};

// A projection or grid system section built from its layout.
class TParameterSection : public TMetaSection {
public:
    explicit TParameterSection(const ParameterSectionLayout &layout);

    TMetaDObject *FindByLine(std::string_view line) override;
    bool UpdateFillState() override;

private:
    EitherOrGroup m_eitherOr;
};

// The element class of one layout, so that each projection and grid system
// is a class of its own for the element lists that create them.
template <const ParameterSectionLayout &layout>
class TParameterSectionOf : public TParameterSection {
public:
    TParameterSectionOf()
        : TParameterSection(layout)
    {
    }
};

} // namespace tarnwick
