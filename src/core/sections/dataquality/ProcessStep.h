#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "sections/identification/Contact.h"

namespace tarnwick {

// One process step of the lineage (2.5.2) and its parts.

using TProcessDescriptionItem = MetaLeaf<TMetaMemoItem, "Process_Description", "MemProcessDescription", Mandatory>;

class TProcessDescriptionDlgSection : public TMetaDlgSection {
public:
    TProcessDescriptionDlgSection();
};

// The abbreviations of the sources a step used or produced, one per row of
// the sheet's grid. Each line read adds one record holding its value, and
// the list stays the open element for the next line.
template <class Record, FixedText ItemTag>
class CitationAbbreviationList : public TMetaDynamicGridSection {
public:
    CitationAbbreviationList()
        : TMetaDynamicGridSection({.ControlName = "ControlGridSourceCitationAbbreviation"})
    {
    }

    TMetaDObject *FindByLine(std::string_view line) override { return readValueRecord(line, ItemTag.view()); }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.template Add<Record>(); }
};

// One grid row: an untagged record holding the abbreviation.
template <class Item>
class CitationAbbreviationRecord : public TMetaSection {
public:
    CitationAbbreviationRecord() { Children.template Add<Item>(); }
};

inline constexpr FixedText sourceUsedCitationAbbreviationTag = "Source_Used_Citation_Abbreviation";
using TSourceUsedCitationAbbreviationItem = MetaLeaf<TMetaItem, sourceUsedCitationAbbreviationTag>;
using TSourceUsedCitationAbbreviationSection = CitationAbbreviationRecord<TSourceUsedCitationAbbreviationItem>;

class TSourceUsedCitationAbbreviationDynamicGridSection
    : public CitationAbbreviationList<TSourceUsedCitationAbbreviationSection, sourceUsedCitationAbbreviationTag> {
};

class TSourceUsedCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceUsedCitationAbbreviationDlgSection();
};

// "Unknown" and "Not complete" stand where the standard allows them.
using TDateItem = MetaLeaf<TMetaItem, "Process_Date", "EdtProcessDate", Mandatory>;
using TTimeItem = MetaLeaf<TMetaItem, "Process_Time", "EdtProcessTime">;

class TDateTimeDlgSection : public TMetaDlgSection {
public:
    TDateTimeDlgSection();
};

inline constexpr FixedText sourceProducedCitationAbbreviationTag = "Source_Produced_Citation_Abbreviation";
using TSourceProducedCitationAbbreviationItem = MetaLeaf<TMetaItem, sourceProducedCitationAbbreviationTag>;
using TSourceProducedCitationAbbreviationSection = CitationAbbreviationRecord<TSourceProducedCitationAbbreviationItem>;

class TSourceProducedCitationAbbreviationDynamicGridSection
    : public CitationAbbreviationList<TSourceProducedCitationAbbreviationSection,
                                      sourceProducedCitationAbbreviationTag> {
};

class TSourceProducedCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceProducedCitationAbbreviationDlgSection();
};

// The step's contact is optional, unlike the other users' contacts.
class TProcessContactDlgSection : public TContactInfoDlg {
public:
    TProcessContactDlgSection();
};

class TProcessContactSection : public TMetaSection {
public:
    TProcessContactSection();
};

class TProcessStepRecordSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Process_Step";
    TProcessStepRecordSection();
};

} // namespace tarnwick
