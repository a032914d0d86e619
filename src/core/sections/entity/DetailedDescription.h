/*
 * Declares the entity type items and dialog section, the record that pairs an entity type with its
 * attributes, and the list of such records. The three entity type items are mandatory text fields
 * bound by control name. The record routes read lines by tag, and the list, a
 * HeadedRecordsSection, opens a new record when no record takes a line.
 */
#pragma once

#include "RecordLists.h"
#include "model/MetaItem.h"

namespace tarnwick {

// The type is only forward declared because attributes() returns it by reference.
class TAttributeDynamicSection;

class TEntityTypeLabelItem : public TMetaItem {
public:
    TEntityTypeLabelItem()
        : TMetaItem({.TagName = "Entity_Type_Label", .ControlName = "EdtEntityTypeLabel", .Obligation = Mandatory})
    {
    }
};

class TEntityTypeDefinitionItem : public TMetaItem {
public:
    TEntityTypeDefinitionItem()
        : TMetaItem({.TagName = "Entity_Type_Definition", .ControlName = "EdtEntityTypeDefinition",
                     .Obligation = Mandatory})
    {
    }
};

class TEntityTypeDefinitionSourceItem : public TMetaItem {
public:
    TEntityTypeDefinitionSourceItem()
        : TMetaItem({.TagName = "Entity_Type_Definition_Source", .ControlName = "EdtEntityTypeDefinitionSource",
                     .Obligation = Mandatory})
    {
    }
};

class TEntityTypeDlgSection : public TMetaDlgSection {
public:
    TEntityTypeDlgSection();
};

// One detailed description: its entity type and its attributes.
class TDetailedDescriptionRecordSection : public TMetaSection {
public:
    TDetailedDescriptionRecordSection();

    // The reader has handed the entity type its opening line; the next
    // "Entity_Type" belongs to another detailed description.
    bool FirstRecordClaimed = false;

    // Returns the entity type dialog section for the record's first Entity_Type line and null for
    // a later one, and hands every other line to the attributes.
    TMetaDObject *FindByLine(std::string_view line) override;

    TAttributeDynamicSection &attributes() const;
};

class TDetailedDescriptionDynamicSection : public HeadedRecordsSection {
public:
    TDetailedDescriptionDynamicSection();

    // Appends a record, seeds its first attribute's domain values, adds its tree nodes and returns
    // the record itself.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

} // namespace tarnwick
