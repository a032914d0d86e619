#pragma once

#include "RecordLists.h"
#include "model/MetaItem.h"

namespace tarnwick {

class TEnumeratedDomainValueItem : public TMetaItem {
public:
    TEnumeratedDomainValueItem()
        : TMetaItem({.TagName = "Enumerated_Domain_Value", .ControlName = "EdtEnumeratedDomainValue",
                     .Obligation = Mandatory})
    {
    }
};

class TEnumeratedDomainValueDefinitionItem : public TMetaItem {
public:
    TEnumeratedDomainValueDefinitionItem()
        : TMetaItem({.TagName = "Enumerated_Domain_Value_Definition",
                     .ControlName = "EdtEnumeratedDomainValueDefinition", .Obligation = Mandatory})
    {
    }
};

class TEnumeratedDomainValueDefinitionSourceItem : public TMetaItem {
public:
    TEnumeratedDomainValueDefinitionSourceItem()
        : TMetaItem({.TagName = "Enumerated_Domain_Value_Definition_Source",
                     .ControlName = "EdtEnumeratedDomainValueDefinitionSource", .Obligation = Mandatory})
    {
    }
};

class TRangeDomainMinimumItem : public TMetaItem {
public:
    TRangeDomainMinimumItem()
        : TMetaItem({.TagName = "Range_Domain_Minimum", .ControlName = "EdtRangeDomainMinimum",
                     .Obligation = Mandatory})
    {
    }
};

class TRangeDomainMaximumItem : public TMetaItem {
public:
    TRangeDomainMaximumItem()
        : TMetaItem({.TagName = "Range_Domain_Maximum", .ControlName = "EdtRangeDomainMaximum",
                     .Obligation = Mandatory})
    {
    }
};

class TCodesetNameItem : public TMetaItem {
public:
    TCodesetNameItem()
        : TMetaItem({.TagName = "Codeset_Name", .ControlName = "EdtCodesetName", .Obligation = Mandatory})
    {
    }
};

class TCodesetSourceItem : public TMetaItem {
public:
    TCodesetSourceItem()
        : TMetaItem({.TagName = "Codeset_Source", .ControlName = "EdtCodesetSource", .Obligation = Mandatory})
    {
    }
};

// The domain kinds are either-or choices of one domain record, created
// inactive when first asked for; the domain sheet or the reader activates
// the chosen one.
class TEnumeratedDomainSection : public TMetaSection {
public:
    TEnumeratedDomainSection();
};

class TRangeDomainSection : public TMetaSection {
public:
    TRangeDomainSection();
};

class TCodesetDomainSection : public TMetaSection {
public:
    TCodesetDomainSection();
};

class TUnrepresentableDomainItem : public TMetaItem {
public:
    TUnrepresentableDomainItem();
};

// The kinds of a domain record, in the standard's order.
enum class DomainKind { Enumerated, Range, Codeset, Unrepresentable };

// One "Attribute_Domain_Values" record: an enumerated value, a range, a
// codeset or an unrepresentable domain. A record holds only the kinds that
// were read or asked for, in the standard's order: a large entity and
// attribute section has hundreds of thousands of domain values, and the
// three kinds each of them leaves unused would be most of its elements.
class TAttributeDomainValuesDlgSection : public TMetaDlgSection {
public:
    TAttributeDomainValuesDlgSection();

    // The reader has given this record its kind; a further kind line starts
    // the next record instead of merging into this one.
    bool KindClaimed = false;
    // Read under the heading of the record before it, as files of the
    // standard's 1998 edition list several enumerated domains in one
    // Attribute_Domain_Values; the project is written back in that shape.
    bool SharesHeading = false;

    void Assign(const TMetaDObject &source) override;
    TMetaDObject *FindByLine(std::string_view line) override;
    bool UpdateFillState() override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;
    const TMetaDGroup *deferredChildren() const override;

    // The record's element of one kind, created inactive and empty if the
    // record has none yet.
    TMetaDObject &kind(DomainKind kind);
    // Creates every kind the record lacks, for the sheet that shows them all.
    void createEveryKind();

    // The first active section kind; the unrepresentable domain when no
    // section kind is active; none while the record has neither. What the
    // record writes and how full it is.
    TMetaDObject *chosenKind() const;
    // The first active kind in the standard's order, the unrepresentable
    // domain included; none while no kind was chosen.
    TMetaDObject *activeKind() const;
    // Makes `kind`, one of the record's kinds, the only active one; the
    // other kinds lose their values, since the file holds the chosen kind
    // only. With none, every kind is switched off and keeps its values.
    void chooseKind(const TMetaDObject *kind);

private:
    void writeDomain(MetaTextWriter &file, int level, WriteMode mode);
};

class TAttributeDomainValuesDynamicSection : public AnyRecordDynamicSection {
public:
    TAttributeDomainValuesDynamicSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;

    // The domain record that an attribute gets with its nodes.
    TMetaDObject &addFirstRecord();
};

} // namespace tarnwick
