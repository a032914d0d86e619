#include "DigitalTransferOption.h"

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
        return Active;
    }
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

TDigitalTransferOptionDynamicSection::TDigitalTransferOptionDynamicSection()
    : RecordListSection({.Obligation = Mandatory, .StandardNumber = " 6.4.2.2 "},
                        {metaClassOf<TDigitalTransferOptionRecordSection>,
                         TDigitalTransferOptionRecordSection::traits.TagName, "Digital Transfer Option "})
{
}

} // namespace tarnwick
