#pragma once

#include "model/MetaSection.h"

namespace tarnwick {

// Children [first, first + count) of a section that are alternatives of the
// standard: one of them, chosen and complete, stands for all.
struct EitherOrGroup {
    int first = 0;
    int count = 0;
};

// Fill state of a section with a group of alternatives: complete when one
// alternative reports complete and every other mandatory child does too;
// partial when anything chosen holds data. Every child is recomputed, so
// the build never writes from a fill state left over from an earlier edit.
bool updateEitherOrFillState(TMetaSection &section, EitherOrGroup alternatives);

// A dialog section whose first item names which of the following children
// holds the data, such as the map projection: complete with a name and one
// complete choice.
class TNamedChoiceDlgSection : public TMetaDlgSection {
public:
    using TMetaDlgSection::TMetaDlgSection;

    bool UpdateFillState() override;
};

} // namespace tarnwick
