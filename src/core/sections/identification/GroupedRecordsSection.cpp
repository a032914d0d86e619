#include "GroupedRecordsSection.h"

#include "model/MetaTextWriter.h"

namespace tarnwick {

namespace {

bool writesNothing(TMetaDObject &record, int level)
{
    StringTextWriter scratch;
    record.WriteProject(scratch, level);
    return scratch.text().empty();
}

} // namespace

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
    bool groupWritten = false;
    for (const auto &record : Children) {
        if (mode == WriteMode::Build && record->FillState != fsComplete)
            continue;
        // A group without a value is left out: its lone heading would read
        // back as no group at all, and the next save would differ.
        if (mode == WriteMode::Project && writesNothing(*record, groupLevel))
            continue;
        file.writeHeader(groupLevel, m_groupTag);
        if (mode == WriteMode::Build)
            record->WriteMetadata(file, groupLevel);
        else
            record->WriteProject(file, groupLevel);
        groupWritten = true;
    }
    // Lines kept below a list without a heading of its own, such as a
    // keyword kind, need one of its group headings to be read back below it.
    if (!groupWritten && TagName == m_groupTag && holdsUnknownBelow())
        file.writeHeader(groupLevel, m_groupTag);
    writeUnknownLines(file);
}

} // namespace tarnwick
