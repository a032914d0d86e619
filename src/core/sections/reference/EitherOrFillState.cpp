/*
 * Computes the fill state of a section holding a range of alternative children; it is used
 * directly and through named-choice dialogs.
 */
#include "EitherOrFillState.h"

namespace tarnwick {

bool updateEitherOrFillState(TMetaSection &section, EitherOrGroup alternatives)
{
    section.FillState = fsEmpty;
    bool othersComplete = true;
    bool alternativeComplete = false;
    bool alternativePartial = false;

    int index = 0;
    for (const auto &child : section.Children) {
        const bool reported = child->UpdateFillState();
        const bool isAlternative = index >= alternatives.first && index < alternatives.first + alternatives.count;
        ++index;
        if (isAlternative) {
            // An alternative counts as complete on its own report. An unchosen partial alternative
            // does not make the section partial.
            if (reported)
                alternativeComplete = true;
            else if (child->Active && child->FillState == fsPartial)
                alternativePartial = true;
            continue;
        }
        // Non-mandatory children outside the group neither block completeness nor mark the section
        // partial.
        if (child->Obligation != Mandatory)
            continue;
        if (reported) {
            // A complete mandatory child makes the section at least partial.
            section.FillState = fsPartial;
        } else {
            othersComplete = false;
            if (child->FillState == fsPartial)
                section.FillState = fsPartial;
        }
    }

    if (alternativeComplete || alternativePartial)
        section.FillState = fsPartial;
    const bool complete = othersComplete && (alternatives.count == 0 || alternativeComplete);
    if (complete)
        section.FillState = fsComplete;
    // An inactive section can still reach fsComplete but reports false.
    return complete && section.Active;
}

bool TNamedChoiceDlgSection::UpdateFillState()
{
    // Child 0 is the name and every later child belongs to the group; six children give first 1
    // and count 5.
    return updateEitherOrFillState(*this, {.first = 1, .count = Children.Count() - 1});
}

} // namespace tarnwick
