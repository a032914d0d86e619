#include "OfflineOption.h"

#include "model/Text.h"

namespace tarnwick {

TRecordingFormatDynamicSection::TRecordingFormatDynamicSection()
    : RecordListSection({.Obligation = Mandatory, .StandardNumber = " 6.4.2.2.2.3 "},
                        {metaClassOf<TRecordingFormatDlgSection>, "Recording_Format", "Recording Format "})
{
}

TMetaDObject *TRecordingFormatDynamicSection::FindByLine(std::string_view line)
{
    auto *record = elementCast<TMetaSection>(RecordListSection::FindByLine(line));
    if (!record)
        return nullptr;
    static_cast<TMetaItem &>(*record->Children.Items(0)).Value = LineValue(line);
    // The list stays the open element, so that the next format line makes the next record.
    return this;
}

} // namespace tarnwick
