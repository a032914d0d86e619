#pragma once

#include "RecordLists.h"
#include "model/MetaItem.h"

namespace tarnwick {

class TEntityandAttributeOverviewMemoItem : public TMetaMemoItem {
public:
    TEntityandAttributeOverviewMemoItem()
        : TMetaMemoItem({.TagName = "Entity_and_Attribute_Overview", .ControlName = "MemEntityandAttributeOverview",
                         .Obligation = Mandatory})
    {
    }
};

class TEntityandAttributeDetailCitationItem : public TMetaItem {
public:
    TEntityandAttributeDetailCitationItem()
        : TMetaItem({.TagName = "Entity_and_Attribute_Detail_Citation", .Obligation = Mandatory})
    {
    }
};

// One row of the detail citation grid.
class TOverViewDescriptionSection : public TMetaSection {
public:
    TOverViewDescriptionSection();
};

class TOverViewDescriptionDynamicGridSection : public TMetaDynamicGridSection {
public:
    TOverViewDescriptionDynamicGridSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

class TOverViewDescriptionDlgSection : public TMetaDlgSection {
public:
    TOverViewDescriptionDlgSection();

    TMetaDObject *FindByLine(std::string_view line) override;

    TMetaMemoItem &overview() const;
};

// One overview description. Its node in the section tree shows the dialog
// section, so Remove takes that away and leaves the record empty.
class TOverViewDescriptionRecordSection : public TMetaSection {
public:
    TOverViewDescriptionRecordSection();

    // The reader has handed the overview its opening line; the next
    // "Entity_and_Attribute_Overview" belongs to another overview description.
    bool FirstRecordClaimed = false;

    TMetaDObject *FindByLine(std::string_view line) override;
};

class TOverViewDescriptionDynamicSection : public HeadedRecordsSection {
public:
    TOverViewDescriptionDynamicSection();

    // Answers the new record's dialog section, the element its node shows.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

} // namespace tarnwick
