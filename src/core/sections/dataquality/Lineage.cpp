/*
 * Constructors of the lineage section and its two record lists. Each list gets the record class,
 * the record's tag and the text before a record's number, as in the tree row "Source Information
 * 1".
 */
#include "Lineage.h"

#include "ProcessStep.h"
#include "SourceInformation.h"

namespace tarnwick {

TSourceInformationDynamicSection::TSourceInformationDynamicSection()
    : TreeRecordList({.StandardNumber = " 2.5.1 "}, metaClassOf<TSourceInformationRecordSection>,
                     TSourceInformationRecordSection::Tag, "Source Information ")
{
}

// Unlike the source list, the process step list is Mandatory.
TProcessStepDynamicSection::TProcessStepDynamicSection()
    : TreeRecordList({.Obligation = Mandatory, .StandardNumber = " 2.5.2 "},
                     metaClassOf<TProcessStepRecordSection>, TProcessStepRecordSection::Tag, "Process Step ")
{
}

// Adds no children; the section tree adds both lists.
TLineageSection::TLineageSection()
    : TMetaSection({.TagName = "Lineage", .Obligation = Mandatory, .StandardNumber = " 2.5 "})
{
}

} // namespace tarnwick
