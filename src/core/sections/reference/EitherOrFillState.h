#pragma once

namespace tarnwick {

class TMetaSection;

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

} // namespace tarnwick
