/*
 * Turns a ParameterSectionLayout into a section. Its children are created from the layout's slots,
 * file lines are routed to them, and completeness is judged by the layout's either-or group.
 */
#include "ParameterSection.h"

#include "ProjectionParameters.h"

#include <cassert>

namespace tarnwick {

ParameterSectionLayout ParameterSectionLayout::boundTo(std::initializer_list<std::string_view> controlNames) const
{
    // Controls are matched to parameters by position, so one name is needed per parameter; the
    // copy's views point at the characters of the given names.
    assert(controlNames.size() == parameters.size());
    auto bound = *this;
    auto name = controlNames.begin();
    for (auto &parameter : bound.parameters)
        parameter.controlName = *name++;
    return bound;
}

TParameterSection::TParameterSection(const ParameterSectionLayout &layout)
    : TMetaSection({.TagName = layout.tagName, .Obligation = Mandatory})
    , m_eitherOr(layout.eitherOr)
{
    for (const auto &parameter : layout.parameters) {
        // Children are created in slot order, so each child's index equals its slot's index, which
        // is what the either-or group's first and count count in.
        auto &element = Children.Create(parameter.elementClass);
        if (!parameter.controlName.empty())
            element.ControlName = parameter.controlName;
    }
}

TMetaDObject *TParameterSection::FindByLine(std::string_view line)
{
    if (auto *found = TMetaSection::FindByLine(line))
        return found;
    // Files in the older layout put the oblique line azimuth's items
    // directly under the projection, without their own header.
    for (const auto &child : Children) {
        // Only the first azimuth child is tried, and its answer is returned even when it is null.
        if (auto *azimuth = dynamic_cast<TObliqueLineAzimuthSection *>(child.get()))
            return azimuth->FindByLine(line);
    }
    return nullptr;
}

bool TParameterSection::UpdateFillState()
{
    return updateEitherOrFillState(*this, m_eitherOr);
}

} // namespace tarnwick
