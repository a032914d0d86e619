#include "AttributeDomain.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"
#include "workspace/RecordNodes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tarnwick {

namespace {

constexpr std::string_view domainValuesTag = "Attribute_Domain_Values";
// The kinds in the order of DomainKind.
struct DomainKindRow {
    std::string_view tag;
    TMetaClass create;
};
constexpr std::array<DomainKindRow, 4> domainKinds{{
    {"Enumerated_Domain", metaClassOf<TEnumeratedDomainSection>},
    {"Range_Domain", metaClassOf<TRangeDomainSection>},
    {"Codeset_Domain", metaClassOf<TCodesetDomainSection>},
    {"Unrepresentable_Domain", metaClassOf<TUnrepresentableDomainItem>},
}};

const DomainKindRow &rowOf(DomainKind kind)
{
    return domainKinds[static_cast<std::size_t>(kind)];
}

// The kind a tag names, if it names one.
std::optional<DomainKind> domainKindOf(std::string_view tag)
{
    const auto found = std::find_if(domainKinds.begin(), domainKinds.end(),
                                    [tag](const DomainKindRow &row) { return row.tag == tag; });
    if (found == domainKinds.end())
        return std::nullopt;
    return static_cast<DomainKind>(found - domainKinds.begin());
}

bool isDomainKindTag(std::string_view key)
{
    return domainKindOf(key).has_value();
}

// A kind section's items, or the unrepresentable domain itself.
void emptyValues(TMetaDObject &kind)
{
    if (auto *item = elementCast<TMetaItem>(&kind)) {
        item->Value.clear();
        return;
    }
    for (const auto &child : static_cast<TMetaSection &>(kind).Children) {
        if (auto *item = elementCast<TMetaItem>(child.get()))
            item->Value.clear();
    }
}

} // namespace

TEnumeratedDomainSection::TEnumeratedDomainSection()
    : TMetaSection({.TagName = rowOf(DomainKind::Enumerated).tag, .Obligation = Mandatory})
{
    Active = false;
    Children.Add<TEnumeratedDomainValueItem>();
    Children.Add<TEnumeratedDomainValueDefinitionItem>();
    Children.Add<TEnumeratedDomainValueDefinitionSourceItem>();
}

TRangeDomainSection::TRangeDomainSection()
    : TMetaSection({.TagName = rowOf(DomainKind::Range).tag, .Obligation = Mandatory})
{
    Active = false;
    Children.Add<TRangeDomainMinimumItem>();
    Children.Add<TRangeDomainMaximumItem>();
}

TCodesetDomainSection::TCodesetDomainSection()
    : TMetaSection({.TagName = rowOf(DomainKind::Codeset).tag, .Obligation = Mandatory})
{
    Active = false;
    Children.Add<TCodesetNameItem>();
    Children.Add<TCodesetSourceItem>();
}

TUnrepresentableDomainItem::TUnrepresentableDomainItem()
    : TMetaItem({.TagName = rowOf(DomainKind::Unrepresentable).tag,
                 .ControlName = "EdtUnrepresentableDomain",
                 .Obligation = Mandatory})
{
    Active = false;
}

TAttributeDomainValuesDlgSection::TAttributeDomainValuesDlgSection()
    : TMetaDlgSection({.TagName = domainValuesTag, .Obligation = Mandatory, .StandardNumber = " 5.1.2.4 ",
                       .FormClass = "TFrmAttributeDomainValues"})
{
}

TMetaDObject &TAttributeDomainValuesDlgSection::kind(DomainKind wanted)
{
    const auto &wantedRow = rowOf(wanted);
    for (const auto &child : Children) {
        if (child->TagName == wantedRow.tag)
            return *child;
    }
    // Put back in the standard's order, the new kind at its place.
    std::vector<std::unique_ptr<TMetaDObject>> present;
    while (Children.Count() > 0)
        present.push_back(Children.Extract(*Children.Items(0)));
    TMetaDObject *created = nullptr;
    for (const auto &row : domainKinds) {
        if (&row == &wantedRow) {
            created = &Children.Create(row.create);
            continue;
        }
        for (auto &element : present) {
            if (element && element->TagName == row.tag)
                Children.Adopt(std::move(element));
        }
    }
    return *created;
}

void TAttributeDomainValuesDlgSection::createEveryKind()
{
    for (std::size_t index = 0; index < domainKinds.size(); ++index)
        kind(static_cast<DomainKind>(index));
}

const TMetaDGroup *TAttributeDomainValuesDlgSection::deferredChildren() const
{
    static const auto everyKind = [] {
        auto record = std::make_unique<TAttributeDomainValuesDlgSection>();
        record->createEveryKind();
        return record;
    }();
    return &everyKind->Children;
}

TMetaDObject *TAttributeDomainValuesDlgSection::chosenKind() const
{
    for (const auto &kind : Children) {
        if (kind->Active && elementCast<TMetaSection>(kind.get()))
            return kind.get();
    }
    // Kept in the standard's order, the unrepresentable domain comes last.
    auto *last = Children.Last();
    return elementCast<TMetaItem>(last) ? last : nullptr;
}

TMetaDObject *TAttributeDomainValuesDlgSection::activeKind() const
{
    for (const auto &kind : Children) {
        if (kind->Active)
            return kind.get();
    }
    return nullptr;
}

void TAttributeDomainValuesDlgSection::chooseKind(const TMetaDObject *chosen)
{
    for (const auto &kind : Children) {
        kind->Active = kind.get() == chosen;
        // With no kind chosen nothing replaces the values, so they stay.
        if (chosen && !kind->Active)
            emptyValues(*kind);
    }
}

void TAttributeDomainValuesDlgSection::Assign(const TMetaDObject &source)
{
    TMetaDlgSection::Assign(source);
    if (const auto *domain = dynamic_cast<const TAttributeDomainValuesDlgSection *>(&source))
        SharesHeading = domain->SharesHeading;
}

TMetaDObject *TAttributeDomainValuesDlgSection::FindByLine(std::string_view line)
{
    const auto read = domainKindOf(LineKey(line));
    if (!read)
        return nullptr;
    if (KindClaimed)
        return addRecordUnderSameHeading(*this).FindByLine(line);
    KindClaimed = true;
    auto &chosen = kind(*read);
    chosen.Active = true;
    if (auto *unrepresentable = elementCast<TMetaItem>(&chosen)) {
        unrepresentable->Value = LineValue(line);
        // Open, so that a description wrapped onto the lines below joins it.
        return unrepresentable;
    }
    return &chosen;
}

bool TAttributeDomainValuesDlgSection::UpdateFillState()
{
    auto *kind = chosenKind();
    if (!kind) {
        FillState = fsEmpty;
        return false;
    }
    const bool complete = kind->UpdateFillState();
    FillState = kind->FillState;
    return complete;
}

void TAttributeDomainValuesDlgSection::writeDomain(MetaTextWriter &file, int level, WriteMode mode)
{
    if (!Active)
        return;
    Level = level + 1;
    // The metadata file leaves incomplete records out: there each record
    // has a heading of its own.
    if (!SharesHeading || mode == WriteMode::Build)
        file.writeHeader(Level, TagName);
    // Only the chosen kind is written, so that values left behind on another
    // kind's page never come back as a second kind. Written in project form
    // in both modes: the build reaches here only when the chosen kind is
    // complete, and the unrepresentable domain counts as chosen when no
    // section kind is active, whatever its own flag says.
    if (auto *kind = chosenKind())
        kind->WriteProject(file, Level);
    writeUnknownLines(file);
}

void TAttributeDomainValuesDlgSection::WriteMetadata(MetaTextWriter &file, int level)
{
    writeDomain(file, level, WriteMode::Build);
}

void TAttributeDomainValuesDlgSection::WriteProject(MetaTextWriter &file, int level)
{
    writeDomain(file, level, WriteMode::Project);
}

TAttributeDomainValuesDynamicSection::TAttributeDomainValuesDynamicSection()
    : AnyRecordDynamicSection({.Obligation = Mandatory, .StandardNumber = " 5.1.2.4 "})
{
}

TMetaDObject *TAttributeDomainValuesDynamicSection::FindByLine(std::string_view line)
{
    if (auto *record = claimOnRecordTag(line, domainValuesTag))
        return record;
    // A kind line without the heading of its record opens one.
    if (!isDomainKindTag(LineKey(line)))
        return nullptr;
    return ClaimRecord()->FindByLine(line);
}

TMetaDObject *TAttributeDomainValuesDynamicSection::AddRecord(TMetaClass)
{
    auto &record = Children.Add<TAttributeDomainValuesDlgSection>();
    addRecordNodes(*this, record, nextRecordText(*this, "Attribute Domain Values "));
    return &record;
}

TMetaDObject &TAttributeDomainValuesDynamicSection::addFirstRecord()
{
    FirstRecord = AddRecord();
    return *FirstRecord;
}

} // namespace tarnwick
