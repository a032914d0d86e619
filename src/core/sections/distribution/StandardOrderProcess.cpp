#include "StandardOrderProcess.h"

namespace tarnwick {

TDigitalFormDynamicSection::TDigitalFormDynamicSection()
    : RecordListSection(
        {.Obligation = Mandatory, .StandardNumber = " 6.4.2 "},
        {metaClassOf<TDigitalFormRecordSection>, TDigitalFormRecordSection::traits.TagName, "Digital Form "})
{
}

bool TStandardOrderProcessRecordSection::UpdateFillState()
{
    auto &nonDigitalForm = *Children.Items(0);
    auto &digitalForms = *Children.Items(1);
    // Both forms are recomputed, so that the one not chosen never keeps a
    // stale state that the build would trust.
    const bool nonDigitalComplete = nonDigitalForm.UpdateFillState();
    const bool digitalComplete = digitalForms.UpdateFillState();
    const auto chosenAndPartial = [](const TMetaDObject &form) { return form.Active && form.FillState == fsPartial; };

    FillState = fsEmpty;
    bool optionalPartial = false;
    if (chosenAndPartial(nonDigitalForm) || chosenAndPartial(digitalForms)) {
        FillState = fsPartial;
        optionalPartial = true;
    }
    // The chosen form counts like a mandatory child and the fees are one:
    // both must be complete; the rest only makes the process partial.
    bool complete = nonDigitalComplete || digitalComplete;
    bool optionalComplete = complete;
    auto &fees = *Children.Items(2);
    if (fees.UpdateFillState())
        FillState = fsPartial;
    else
        complete = false;
    if (fees.FillState == fsPartial)
        FillState = fsPartial;
    for (int i = 3; i < Children.Count(); ++i) {
        auto &optional = *Children.Items(i);
        optional.UpdateFillState();
        optionalComplete = optionalComplete || optional.FillState == fsComplete;
        optionalPartial = optionalPartial || optional.FillState == fsPartial;
    }
    if (complete)
        FillState = fsComplete;
    else if (optionalComplete || optionalPartial)
        FillState = fsPartial;
    return complete;
}

TStandardOrderProcessDynamicSection::TStandardOrderProcessDynamicSection()
    : RecordListSection({.Obligation = MandatoryIfApplicable, .StandardNumber = " 6.4 "},
                        {metaClassOf<TStandardOrderProcessRecordSection>,
                         TStandardOrderProcessRecordSection::traits.TagName, "Standard Order Process "})
{
}

} // namespace tarnwick
