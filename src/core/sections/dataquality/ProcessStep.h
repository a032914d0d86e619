#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

// One process step of the lineage (2.5.2) and its parts.

class TProcessDescriptionItem : public TMetaMemoItem {
public:
    TProcessDescriptionItem()
        : TMetaMemoItem({.TagName = "Process_Description", .ControlName = "MemProcessDescription",
                         .Obligation = Mandatory})
    {
    }
};

class TProcessDescriptionDlgSection : public TMetaDlgSection {
public:
    TProcessDescriptionDlgSection();
};

// The abbreviations of the sources a step used or produced, one per row of
// the sheet's grid. Each line read adds one record holding its value, and
// the list stays the open element for the next line.
template <class Record, class Item>
class CitationAbbreviationList : public TMetaDynamicGridSection {
public:
    CitationAbbreviationList()
        : TMetaDynamicGridSection({.ControlName = "ControlGridSourceCitationAbbreviation"})
    {
    }

    TMetaDObject *FindByLine(std::string_view line) override { return readValueRecord(line, Item::Tag); }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.template Add<Record>(); }
};

class TSourceUsedCitationAbbreviationItem : public TMetaItem {
public:
    static constexpr std::string_view Tag = "Source_Used_Citation_Abbreviation";
    TSourceUsedCitationAbbreviationItem()
        : TMetaItem({.TagName = Tag})
    {
    }
};

class TSourceUsedCitationAbbreviationSection : public TMetaSection {
public:
    TSourceUsedCitationAbbreviationSection();
};

class TSourceUsedCitationAbbreviationDynamicGridSection
    : public CitationAbbreviationList<TSourceUsedCitationAbbreviationSection, TSourceUsedCitationAbbreviationItem> {
};

class TSourceUsedCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceUsedCitationAbbreviationDlgSection();
};

// "Unknown" and "Not complete" stand where the standard allows them.
class TDateItem : public TMetaItem {
public:
    TDateItem()
        : TMetaItem({.TagName = "Process_Date", .ControlName = "EdtProcessDate", .Obligation = Mandatory})
    {
    }
};

class TTimeItem : public TMetaItem {
public:
    TTimeItem()
        : TMetaItem({.TagName = "Process_Time", .ControlName = "EdtProcessTime"})
    {
    }
};

class TDateTimeDlgSection : public TMetaDlgSection {
public:
    TDateTimeDlgSection();
};

class TSourceProducedCitationAbbreviationItem : public TMetaItem {
public:
    static constexpr std::string_view Tag = "Source_Produced_Citation_Abbreviation";
    TSourceProducedCitationAbbreviationItem()
        : TMetaItem({.TagName = Tag})
    {
    }
};

class TSourceProducedCitationAbbreviationSection : public TMetaSection {
public:
    TSourceProducedCitationAbbreviationSection();
};

class TSourceProducedCitationAbbreviationDynamicGridSection
    : public CitationAbbreviationList<TSourceProducedCitationAbbreviationSection,
                                      TSourceProducedCitationAbbreviationItem> {
};

class TSourceProducedCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceProducedCitationAbbreviationDlgSection();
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
