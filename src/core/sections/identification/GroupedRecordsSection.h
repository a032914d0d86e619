#pragma once

#include "model/MetaSection.h"

#include <string>

namespace tarnwick {

// A list whose records each stand below a header line of their own, as the
// standard repeats "Theme" per thesaurus and "Single_Date/Time" per date of
// "Multiple_Dates/Times". The records themselves stay untagged, so that the
// sheets bind them row by row.
class GroupedRecordsSection : public TMetaDynamicSection {
public:
    // A list tagged like its groups (a keyword kind) writes no line of its
    // own; any other list heads its groups with its own line.
    GroupedRecordsSection(const MetaTraits &traits, std::string_view groupTag);

    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

private:
    void writeGroups(MetaTextWriter &file, int level, WriteMode mode);

    std::string m_groupTag;
};

} // namespace tarnwick
