/*
 * Reads and writes the standard's section 6 as a list of records, each of which begins at a
 * Distributor line. The list sends each line to its last record. A record accepts one Distributor
 * line and refuses the next one, which makes the list add a fresh record. Writing puts a
 * Distribution_Information heading at level 0 before each record. The metadata output skips
 * incomplete records, and writes nothing at all unless the list is active and complete.
 */
#include "DistributionInformationSection.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"

namespace tarnwick {

namespace {
constexpr std::string_view distributorTag = TDistributerSection::traits.TagName;
} // namespace

TDistributerDlgSection::TDistributerDlgSection()
{
    StandardNumber = " 6.1 ";
}

TMetaDObject *TDistributionInformationRecordSection::FindByLine(std::string_view line)
{
    if (LineKey(line) != distributorTag)
        return TMetaSection::FindByLine(line);
    if (DistributorTaken)
        return nullptr;
    DistributorTaken = true;
    // Child 0 is the Distributor section, so the line opens it.
    return Children.Items(0);
}

TDistributionInformationDynamicSection::TDistributionInformationDynamicSection()
    : RecordListSection(
        {.TagName = "Distribution_Information",
         .Obligation = MandatoryIfApplicable,
         .StandardNumber = "Distribution Information --"},
        {metaClassOf<TDistributionInformationRecordSection>, distributorTag, "Distribution Information "})
{
}

TMetaDObject *TDistributionInformationDynamicSection::FindByLine(std::string_view line)
{
    auto *last = Children.Last();
    auto *found = last ? last->FindByLine(line) : nullptr;
    // A non-Distributor line that the last record refuses is refused by the list as well. With no
    // records yet, the first Distributor line creates the first record.
    if (found || LineKey(line) != distributorTag)
        return found;
    return AddRecord()->FindByLine(line);
}

void TDistributionInformationDynamicSection::WriteMetadata(MetaTextWriter &file, int)
{
    if (Active && FillState == fsComplete)
        writeRecords(file, WriteMode::Build);
}

void TDistributionInformationDynamicSection::WriteProject(MetaTextWriter &file, int)
{
    writeRecords(file, WriteMode::Project);
}

void TDistributionInformationDynamicSection::writeRecords(MetaTextWriter &file, WriteMode mode)
{
    // Level is forced to 0, whatever level is passed in, so the records and the unknown lines
    // start at the margin.
    Level = 0;
    for (const auto &record : Children) {
        if (mode == WriteMode::Build && record->FillState != fsComplete)
            continue;
        file.writeHeader(0, TagName);
        if (mode == WriteMode::Project)
            record->WriteProject(file, 0);
        else
            record->WriteMetadata(file, 0);
    }
    // Unknown lines are written once, after all the records.
    writeUnknownLines(file);
}

} // namespace tarnwick
