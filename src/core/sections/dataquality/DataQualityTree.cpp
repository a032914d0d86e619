/*
 * Lists the rows of the section tree for data quality in display order. Depth sets each row's
 * nesting under the nearest row above it with a smaller depth. A row with create names the section
 * class it stands for, while a row with childPath points into the first record of the list above
 * it by child index instead. Those indices follow the order in which the record constructors add
 * children, so reordering the adds in SourceInformation.cpp or ProcessStep.cpp breaks these rows.
 */
#include "DataQualityTree.h"

#include "DataQualityReports.h"
#include "DataQualitySection.h"
#include "Lineage.h"
#include "PositionalAccuracy.h"
#include "ProcessStep.h"
#include "SourceInformation.h"

namespace tarnwick {

// For example "Source Citation" {0, 0} is the record's first child, the Source_Citation section,
// then that section's one child, its citation sheet; {3, 0} and {4, 0} likewise step through the
// time period and process contact wrappers to their sheets.
const SectionTreeRows &dataQualityTreeRows()
{
    using namespace NodeImage;
    // A function-local static, built once on first call, so every caller shares one table.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Data Quality", .image = KeyQuestionDots, .create = metaClassOf<TDataQualitySection>,
         .standardNumber = "Data Quality Information --"},
        {.depth = 1, .text = "Attribute Accuracy", .image = KeyQuestion, .create = metaClassOf<TAttributeAccuracyDlgSection>},
        {.depth = 1, .text = "Logical Consistency Report", .image = Key,
         .create = metaClassOf<TLogicalConsistencyReportDlgSection>},
        {.depth = 1, .text = "Completeness Report", .image = Key, .create = metaClassOf<TCompletenessReportDlgSection>},
        {.depth = 1, .text = "Positional Accuracy", .image = KeyQuestionDots, .create = metaClassOf<TPositionalAccuracySection>},
        {.depth = 2, .text = "Horizontal Positional Accuracy", .image = KeyQuestion,
         .create = metaClassOf<THorizontalPositionalAccuracyDlgSection>},
        {.depth = 2, .text = "Vertical Positional Accuracy", .image = KeyQuestion,
         .create = metaClassOf<TVerticalPositionalAccuracyDlgSection>},
        {.depth = 1, .text = "Lineage", .image = KeyDots, .create = metaClassOf<TLineageSection>},
        {.depth = 2, .text = "Source Information", .image = KeyQuestion,
         .create = metaClassOf<TSourceInformationDynamicSection>, .isTreeNode = true},
        {.depth = 3, .text = "Source Information 1", .image = RecordDots,
         .create = metaClassOf<TSourceInformationRecordSection>, .isFirstRecord = true},
        {.depth = 4, .text = "Source Citation", .image = Key, .childPath = {0, 0}},
        {.depth = 4, .text = "Source Scale Denominator", .image = KeyQuestion, .childPath = {1}},
        {.depth = 4, .text = "Type of Source Media", .image = Key, .childPath = {2}},
        {.depth = 4, .text = "Source Time Period of Content", .image = Key, .childPath = {3, 0}},
        {.depth = 4, .text = "Source Citation Abbreviation", .image = Key, .childPath = {4}},
        {.depth = 4, .text = "Source Contribution", .image = Key, .childPath = {5}},
        {.depth = 2, .text = "Process Step", .image = KeyDots, .create = metaClassOf<TProcessStepDynamicSection>,
         .isTreeNode = true},
        {.depth = 3, .text = "Process Step 1", .image = RecordDots, .create = metaClassOf<TProcessStepRecordSection>,
         .isFirstRecord = true},
        {.depth = 4, .text = "Process Description", .image = Key, .childPath = {0}},
        {.depth = 4, .text = "Source Used Citation Abbreviation", .image = Question, .childPath = {1}},
        {.depth = 4, .text = "Process Date", .image = Key, .childPath = {2}},
        {.depth = 4, .text = "Source Produced Citation Abbreviation", .image = Question, .childPath = {3}},
        {.depth = 4, .text = "Process Contact", .image = Question, .childPath = {4, 0}},
        {.depth = 1, .text = "Cloud Cover", .image = Question, .create = metaClassOf<TCloudCoverDlgSection>},
    };
    // Returns the same object on every call, so the reference stays valid for the whole run.
    return rows;
}

} // namespace tarnwick
