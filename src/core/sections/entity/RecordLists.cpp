/*
 * Implements the record lists used by the entity and attribute sections. It covers a fill state
 * that follows the best record, claiming a record by its tag, and, for headed lists, reading that
 * starts records on a heading or an opening tag. Writing repeats the heading before each record.
 * Build mode writes metadata for complete records only, and Project mode writes every record that
 * still has children.
 */
#include "RecordLists.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"

namespace tarnwick {

bool AnyRecordDynamicSection::UpdateFillState()
{
    bool anyComplete = false;
    bool anyPartial = false;
    for (const auto &record : Children) {
        // Every record's UpdateFillState runs, even after one is complete, so each record's
        // FillState is refreshed.
        if (record->UpdateFillState())
            anyComplete = true;
        if (record->FillState == fsPartial)
            anyPartial = true;
    }
    // Example: records complete, empty and partial give fsComplete; empty and partial give
    // fsPartial; all empty give fsEmpty.
    FillState = anyComplete ? fsComplete : anyPartial ? fsPartial : fsEmpty;
    // FillState is set either way, but the result is true only when a record is complete and the
    // list is active.
    return anyComplete && Active;
}

TMetaDObject *AnyRecordDynamicSection::claimOnRecordTag(std::string_view line, std::string_view recordTag)
{
    // Returns whatever ClaimRecord answers for a matching tag and null for any other.
    return LineKey(line) == recordTag ? ClaimRecord() : nullptr;
}

HeadedRecordsSection::HeadedRecordsSection(const MetaTraits &traits, std::string_view openingTag)
    : AnyRecordDynamicSection(traits)
    , m_openingTag(openingTag)
{
}

TMetaDObject *HeadedRecordsSection::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    if (key == TagName) {
        ClaimRecord();
        // The heading opens the record itself, whatever AddRecord answers.
        return Children.Last();
    }
    auto *last = Children.Last();
    // A line the last record accepts stays with it; only a refused line can start a record.
    if (auto *found = last ? last->FindByLine(line) : nullptr)
        return found;
    // A refused line that is not the opening tag is left for other sections.
    if (key != m_openingTag)
        return nullptr;
    // Example: a second Entity_Type line in one record is refused by it, so a record is added and
    // the line is offered again to that new last record.
    AddRecord();
    return Children.Last()->FindByLine(line);
}

void HeadedRecordsSection::writeRecords(MetaTextWriter &file, int level, WriteMode mode)
{
    // An inactive list writes nothing in either mode.
    if (!Active)
        return;
    // Level is one deeper than the caller's, so each repeated heading sits under the parent.
    Level = level + 1;
    for (const auto &record : Children) {
        // A record whose sheet was removed from the tree holds nothing.
        const auto *section = elementCast<const TMetaSection>(record.get());
        if (section && section->Children.Count() == 0)
            continue;
        if (mode == WriteMode::Build && record->FillState != fsComplete)
            continue;
        file.writeHeader(Level, TagName);
        if (mode == WriteMode::Build)
            record->WriteMetadata(file, Level);
        else
            record->WriteProject(file, Level);
    }
}

void HeadedRecordsSection::WriteMetadata(MetaTextWriter &file, int level)
{
    writeRecords(file, level, WriteMode::Build);
}

void HeadedRecordsSection::WriteProject(MetaTextWriter &file, int level)
{
    writeRecords(file, level, WriteMode::Project);
}

} // namespace tarnwick
