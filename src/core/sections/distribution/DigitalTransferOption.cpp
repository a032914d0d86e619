/*
 * Fill-state and reading rules for the digital transfer option record, its list and the computer
 * contact record. Each record chooses between two branches and becomes complete when either branch
 * reports complete. While reading, an option line that arrives after the current transfer option
 * already holds any value goes to a new record added under the same heading. SharesHeading,
 * carried over by Assign, then decides whether WriteProject puts the record under the previous
 * heading. When the last record refuses an option line, the list adds a record for it.
 */
#include "DigitalTransferOption.h"

#include "model/MetaItem.h"
#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

bool TComputerContactInformationRecordSection::UpdateFillState()
{
    auto &networkAddress = *Children.Items(0);
    auto &dialupInstructions = *Children.Items(1);
    // Each answers true only while it is the chosen branch.
    const bool networkComplete = networkAddress.UpdateFillState();
    const bool dialupComplete = dialupInstructions.UpdateFillState();
    if (networkComplete || dialupComplete) {
        FillState = fsComplete;
        // The record passes on its own Active flag, so an inactive record never counts as complete
        // upward, although its FillState is still set.
        return Active;
    }
    // Only the chosen branch can make the record partial. Example: Dialup Instructions are partial
    // but unchosen and Network Address is empty, which gives fsEmpty.
    const auto chosenAndPartial
        = [](const TMetaDObject &branch) { return branch.Active && branch.FillState == fsPartial; };
    FillState = chosenAndPartial(networkAddress) || chosenAndPartial(dialupInstructions) ? fsPartial : fsEmpty;
    return false;
}

TComputerContactInformationDynamicSection::TComputerContactInformationDynamicSection()
    : RecordListSection({.Obligation = Mandatory, .StandardNumber = " 6.4.2.2.1.1 "},
                        {metaClassOf<TComputerContactInformationRecordSection>,
                         TComputerContactInformationRecordSection::traits.TagName, "Computer Contact Information "})
{
}

bool TDigitalTransferOptionRecordSection::UpdateFillState()
{
    auto &online = *Children.Items(0);
    auto &offline = *Children.Items(1);
    const bool onlineComplete = online.UpdateFillState();
    const bool offlineComplete = offline.UpdateFillState();
    if (onlineComplete || offlineComplete) {
        FillState = fsComplete;
        return true;
    }
    // What was entered in an option not chosen still shows the transfer option as begun.
    FillState = online.FillState == fsPartial || offline.FillState == fsPartial ? fsPartial : fsEmpty;
    return false;
}

namespace {

bool isOptionTag(std::string_view key)
{
    return key == TOnlineOptionSection::traits.TagName || key == TOffLineOptionSection::traits.TagName;
}

bool holdsAnyValue(const TMetaDObject &element)
{
    // Memos count by their lines and items by their raw, untrimmed value; any other element is
    // treated as a section and searched through its children at every depth.
    if (const auto *memo = elementCast<const TMetaMemoItem>(&element))
        return !memo->Lines.empty();
    if (const auto *item = elementCast<const TMetaItem>(&element))
        return !item->Value.empty();
    const auto &section = static_cast<const TMetaSection &>(element);
    return std::any_of(section.Children.begin(), section.Children.end(),
                       [](const auto &child) { return holdsAnyValue(*child); });
}

} // namespace

TMetaDObject *TDigitalTransferOptionRecordSection::FindByLine(std::string_view line)
{
    // The first option line into an empty record goes to the normal lookup. A later option line,
    // once anything was read, is handed to a new record under the same heading, so each record
    // ends up holding one option.
    if (isOptionTag(LineKey(line)) && holdsAnyValue(*this))
        return addRecordUnderSameHeading(*this).FindByLine(line);
    return TMetaSection::FindByLine(line);
}

void TDigitalTransferOptionRecordSection::Assign(const TMetaDObject &source)
{
    TMetaSection::Assign(source);
    // A source of another type leaves this record's SharesHeading as it was.
    if (const auto *option = dynamic_cast<const TDigitalTransferOptionRecordSection *>(&source))
        SharesHeading = option->SharesHeading;
}

void TDigitalTransferOptionRecordSection::WriteProject(MetaTextWriter &file, int level)
{
    if (SharesHeading)
        writeUnderPreviousHeading(file, level, WriteMode::Project);
    else
        TMetaSection::WriteProject(file, level);
}

TMetaDObject *TDigitalTransferOptionDynamicSection::FindByLine(std::string_view line)
{
    if (auto *found = RecordListSection::FindByLine(line))
        return found;
    // A list with no records refuses the line and returns null, and so does any line that is not
    // an option tag.
    if (!isOptionTag(LineKey(line)) || Children.Count() == 0)
        return nullptr;
    // The cast holds because the constructor makes every record of this list a
    // TDigitalTransferOptionRecordSection.
    auto *record = static_cast<TDigitalTransferOptionRecordSection *>(AddRecord());
    return record->FindByLine(line);
}

TDigitalTransferOptionDynamicSection::TDigitalTransferOptionDynamicSection()
    : RecordListSection({.Obligation = Mandatory, .StandardNumber = " 6.4.2.2 "},
                        {metaClassOf<TDigitalTransferOptionRecordSection>,
                         TDigitalTransferOptionRecordSection::traits.TagName, "Digital Transfer Option "})
{
}

} // namespace tarnwick
