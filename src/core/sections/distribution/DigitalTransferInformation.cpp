/*
 * Keeps the two alternatives of the format version, the number and the date, in step with
 * whichever of them holds data. Reading a version line marks the filled ones active. The fill
 * state counts a version as complete only when it is both filled and active. Writing the project
 * keeps the active version, or both versions while the chosen one is empty. The three children are
 * taken by position: number, date, specification.
 */
#include "DigitalTransferInformation.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"

namespace tarnwick {

namespace {

// A value made only of whitespace counts as empty.
bool holdsData(const TMetaItem &item)
{
    return !trimmed(item.Value).empty();
}

} // namespace

TMetaItem &TFormatVersionNumber_VersionDateandSpecificationSection::versionNumber() const
{
    return static_cast<TMetaItem &>(*Children.Items(0));
}

TMetaItem &TFormatVersionNumber_VersionDateandSpecificationSection::versionDate() const
{
    return static_cast<TMetaItem &>(*Children.Items(1));
}

TMetaDObject *TFormatVersionNumber_VersionDateandSpecificationSection::FindByLine(std::string_view line)
{
    auto *found = TMetaSection::FindByLine(line);
    auto &number = versionNumber();
    auto &date = versionDate();
    // The version given is the one chosen; a record that gives both keeps
    // both until the user chooses in the sheet.
    if ((found == &number || found == &date) && (holdsData(number) || holdsData(date))) {
        number.Active = holdsData(number);
        date.Active = holdsData(date);
    }
    return found;
}

bool TFormatVersionNumber_VersionDateandSpecificationSection::UpdateFillState()
{
    auto &number = versionNumber();
    auto &date = versionDate();
    const bool numberFilled = number.UpdateFillState();
    const bool dateFilled = date.UpdateFillState();
    const bool specificationFilled = Children.Items(2)->UpdateFillState();
    // Example: the date is filled but inactive and the number is active but empty, so
    // versionFilled is false and the section is only fsPartial.
    const bool versionFilled = (numberFilled && number.Active) || (dateFilled && date.Active);
    if (versionFilled)
        FillState = fsComplete;
    else
        FillState = (numberFilled || dateFilled || specificationFilled) ? fsPartial : fsEmpty;
    // The section's own FillState can be fsComplete while it returns false, because it reports
    // complete upward only while it is itself active.
    return versionFilled && Active;
}

void TFormatVersionNumber_VersionDateandSpecificationSection::WriteProject(MetaTextWriter &file, int level)
{
    if (!Active)
        return;
    Level = level;
    auto &number = versionNumber();
    auto &date = versionDate();
    // A version never chosen counts as the number, as reading decides.
    const auto &chosen = number.Active ? number : date;
    for (auto *version : {&number, &date}) {
        // Example: number active with "2.1" and date inactive, so only the number is written; if
        // the active number is empty, holdsData(chosen) is false and both are written.
        if (version->Active || !holdsData(chosen))
            version->WriteProject(file, Level);
    }
    Children.Items(2)->WriteProject(file, Level);
    // Lines kept from reading but not understood are written after the known children, indented
    // one level plus their own depth.
    for (const auto &line : Unknown)
        file.writeMemoLine(Level + 1 + line.Depth, line.Text);
}

} // namespace tarnwick
