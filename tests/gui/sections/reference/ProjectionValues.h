#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "sections/reference/ProjectionParameters.h"

#include <string>

namespace tarnwick::testing {

// Gives every value below a section a text of its own, two oblique line
// points included, as a record read from a file may hold them.
inline void fillEveryValue(TMetaSection &section, int &counter)
{
    if (auto *points = dynamic_cast<TObliqueLinePoints_Section *>(&section)) {
        points->AddRecord();
        points->AddRecord();
    }
    for (const auto &child : section.Children) {
        if (auto *memo = dynamic_cast<TMetaMemoItem *>(child.get()))
            memo->Lines = {"Defined by line " + std::to_string(++counter), "and the next"};
        else if (auto *item = dynamic_cast<TMetaItem *>(child.get()))
            item->Value = std::to_string(++counter) + ".25";
        else if (auto *inner = dynamic_cast<TMetaSection *>(child.get()))
            fillEveryValue(*inner, counter);
    }
}

inline TMetaSection &sectionAt(TMetaSection &parent, int child)
{
    return dynamic_cast<TMetaSection &>(*parent.Children.Items(child));
}

inline TMetaItem &itemAt(TMetaSection &parent, int child)
{
    return dynamic_cast<TMetaItem &>(*parent.Children.Items(child));
}

} // namespace tarnwick::testing
