/*
 * Builds data quality input texts and gives named access to the parts of a project that has read
 * one. dataQualityText puts the section's tag line first and ends every line with CRLF;
 * ReadDataQuality reads that text through ReadProject and reaches the section, its children by
 * DataQualityChild, and the Lineage record lists and their tree nodes.
 */
#pragma once

#include "sections/SectionFixture.h"
#include "sections/dataquality/Lineage.h"
#include "workspace/SectionTree.h"

#include <string>
#include <vector>

namespace tarnwick::testing {

// For {"\tCloud_Cover: 10"} the result is "Data_Quality_Information:\r\n\tCloud_Cover: 10\r\n"; an
// empty vector gives only the first line.
inline std::string dataQualityText(const std::vector<std::string> &lines)
{
    std::string text = "Data_Quality_Information:\r\n";
    for (const auto &line : lines)
        text += line + "\r\n";
    return text;
}

// Children of the data quality section as the section tree builds them.
enum DataQualityChild { AttributeAccuracy, LogicalConsistency, Completeness, PositionalAccuracy, Lineage, CloudCover };

// A project that has read one data quality section.
struct ReadDataQuality : ReadProject {
    explicit ReadDataQuality(const std::string &text)
        : ReadProject(text)
    {
    }

    TMetaSection &dataQuality() { return section(DataQualityIndex); }
    // The enum value is used as a child index, so its order must match the order of the section's
    // children.
    TMetaSection &child(DataQualityChild which)
    {
        return static_cast<TMetaSection &>(*dataQuality().Children.Items(which));
    }
    // Sources are child 0 of Lineage and process steps child 1; the node accessors below follow
    // the same indexes in the tree.
    TreeRecordList &sources() { return static_cast<TreeRecordList &>(*child(Lineage).Children.Items(0)); }
    TreeRecordList &processSteps() { return static_cast<TreeRecordList &>(*child(Lineage).Children.Items(1)); }
    SectionNode &lineageNode() { return *topNode(DataQualityIndex).child(Lineage); }
    SectionNode &sourcesNode() { return *lineageNode().child(0); }
    SectionNode &processStepsNode() { return *lineageNode().child(1); }
    std::string saved() { return projectText(DataQualityIndex); }
    std::string built() { return builtText(DataQualityIndex); }
};

} // namespace tarnwick::testing
