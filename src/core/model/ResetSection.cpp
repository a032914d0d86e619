/*
 * Empties a section by building a new object of its class, moving that object's children into it,
 * and marking it fsEmpty.
 */
#include "ResetSection.h"

#include "MetaSection.h"

#include <cassert>

namespace tarnwick {

void resetSection(TMetaSection &section)
{
    assert(section.ClassType());
    auto fresh = section.ClassType()();
    auto &freshChildren = static_cast<TMetaSection &>(*fresh).Children;
    section.Children.Clear();
    while (auto *child = freshChildren.Items(0))
        section.Children.Adopt(freshChildren.Extract(*child));
    section.FillState = fsEmpty;
}

} // namespace tarnwick
