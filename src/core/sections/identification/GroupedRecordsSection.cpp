#include "GroupedRecordsSection.h"

#include "model/MetaTextWriter.h"

namespace tarnwick {

GroupedRecordsSection::GroupedRecordsSection(const MetaTraits &traits, std::string_view groupTag)
    : TMetaDynamicSection(traits)
    , m_groupTag(groupTag)
{
}

void GroupedRecordsSection::WriteMetadata(MetaTextWriter &file, int level)
{
    writeGroups(file, level, WriteMode::Build);
}

void GroupedRecordsSection::WriteProject(MetaTextWriter &file, int level)
{
    writeGroups(file, level, WriteMode::Project);
}

void GroupedRecordsSection::writeGroups(MetaTextWriter &file, int level, WriteMode mode)
{
    if (!Active)
        return;
    Level = level + 1;
    int groupLevel = Level;
    if (TagName != m_groupTag) {
        file.writeHeader(Level, TagName);
        ++groupLevel;
    }
    for (const auto &record : Children) {
        if (mode == WriteMode::Build && record->FillState != fsComplete)
            continue;
        file.writeHeader(groupLevel, m_groupTag);
        if (mode == WriteMode::Build)
            record->WriteMetadata(file, groupLevel);
        else
            record->WriteProject(file, groupLevel);
    }
}

} // namespace tarnwick
