#pragma once

#include "model/MetaSection.h"

namespace tarnwick {

// A list of records that the section tree shows as numbered nodes. It is
// complete as soon as one record is; records that are not complete never
// hold the list back.
class AnyRecordDynamicSection : public TMetaDynamicSection {
public:
    using TMetaDynamicSection::TMetaDynamicSection;

    bool UpdateFillState() override;

protected:
    // A line with the record's own tag fills the record built with the tree
    // the first time and opens a new record afterwards.
    TMetaDObject *claimOnRecordTag(std::string_view line, std::string_view recordTag);
};

// A list whose own tag heads every one of its records, as the standard
// repeats Detailed_Description and Overview_Description once per record.
// Reading takes the heading, and the line that opens a record's content
// (`openingTag`) when the last record already has one, as the start of a
// record, so that files with one heading above all records read as well.
class HeadedRecordsSection : public AnyRecordDynamicSection {
public:
    HeadedRecordsSection(const MetaTraits &traits, std::string_view openingTag);

    TMetaDObject *FindByLine(std::string_view line) override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

private:
    void writeRecords(MetaTextWriter &file, int level, WriteMode mode);

    std::string_view m_openingTag;
};

} // namespace tarnwick
