/*
 * Implements sections: they own Children, hand each read line to the child whose tag matches, roll
 * the children's fill states up into their own, and write a header, then their children, then the
 * unknown lines they kept. Dynamic sections hold repeated records; ClaimRecord hands out the
 * record built with the tree first and otherwise asks AddRecord, which this base answers with
 * none. Dialog sections open their sheet through sheetOpener on Edit.
 */
#include "MetaSection.h"

#include "MetaItem.h"
#include "MetaTextWriter.h"
#include "SheetOpener.h"
#include "Text.h"

#include <algorithm>

namespace tarnwick {

namespace {

bool isLeaf(const TMetaDObject &element)
{
    return elementCast<const TMetaItem>(&element) != nullptr;
}

bool answersForItself(const TMetaDObject &element)
{
    return (element.kinds() & (DynamicSectionKind | DynamicDlgSectionKind)) != 0;
}

} // namespace

TMetaSection::TMetaSection() = default;

TMetaSection::TMetaSection(const MetaTraits &traits)
    : TMetaDObject(traits)
    , StandardNumber(traits.StandardNumber)
{
}

void TMetaSection::Assign(const TMetaDObject &source)
{
    TMetaDObject::Assign(source);
    const auto *section = elementCast<const TMetaSection>(&source);
    if (!section)
        return;
    // Existing children are destroyed, then rebuilt one by one through the source children's class
    // references, so the copy holds the same element types in the same order before each is
    // assigned.
    Children.Clear();
    for (const auto &child : section->Children)
        Children.Create(child->ClassType()).Assign(*child);
    Unknown = section->Unknown;
}

TMetaDObject *TMetaSection::FindByName(std::string_view name)
{
    if (ControlName == name)
        return this;
    for (const auto &child : Children) {
        if (auto *found = child->FindByName(name))
            return found;
    }
    return nullptr;
}

TMetaDObject *TMetaSection::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    for (const auto &child : Children) {
        // These children are searched whatever their tag, and the first one that answers ends the
        // search.
        if (answersForItself(*child) || child->TagName.empty()) {
            if (auto *found = child->FindByLine(line))
                return found;
            continue;
        }
        if (!equalsIgnoreCase(child->TagName, key))
            continue;
        if (auto *item = elementCast<TMetaItem>(child.get())) {
            // An item that already holds its one value is passed over, so a second line with its
            // tag goes on to a later child with the same tag or leaves the loop with nullptr; a
            // matched section is returned as the open element without taking a value.
            if (!item->TakesAnotherLine())
                continue;
            item->AppendValue(LineValue(line));
        }
        return child.get();
    }
    return nullptr;
}

void TMetaSection::Edit()
{
}

// Example: two mandatory items, one filled and one empty, plus one filled optional item: the loop
// sets FillState to fsPartial and complete to false, so the result is fsPartial and false. With no
// children at all, complete starts false.
bool TMetaSection::UpdateFillState()
{
    FillState = fsEmpty;
    bool complete = Children.Count() > 0;
    int mandatoryCount = 0;
    bool optionalComplete = false;
    bool optionalPartial = false;

    for (const auto &child : Children) {
        if (child->Obligation == Mandatory) {
            ++mandatoryCount;
            if (child->UpdateFillState()) {
                FillState = fsPartial;
            } else {
                complete = false;
                if (child->FillState == fsPartial)
                    FillState = fsPartial;
            }
            continue;
        }
        child->UpdateFillState();
        if (child->FillState == fsComplete)
            optionalComplete = true;
        else if (child->FillState == fsPartial)
            optionalPartial = true;
    }

    // Without mandatory children only the optional ones count: one complete child makes the
    // section complete and keeps complete at its start value, true.
    if (mandatoryCount == 0) {
        if (optionalComplete) {
            FillState = fsComplete;
        } else if (optionalPartial) {
            FillState = fsPartial;
            complete = false;
        } else {
            complete = false;
        }
    } else if (complete) {
        FillState = fsComplete;
    } else if (optionalComplete || optionalPartial) {
        FillState = fsPartial;
    }
    // An inactive section may hold fsComplete yet answer false, so a parent counts it as a
    // mandatory child that is not complete.
    return complete && Active;
}

void TMetaSection::writeSection(MetaTextWriter &file, int level, WriteMode mode)
{
    if (!Active)
        return;
    // An untagged section writes no header and keeps its parent's level, so its children write
    // where the parent's own children would.
    if (TagName.empty()) {
        Level = level;
    } else {
        Level = level + 1;
        file.writeHeader(Level, TagName);
    }
    writeChildren(file, mode);
}

void TMetaSection::writeAtMargin(MetaTextWriter &file, WriteMode mode)
{
    Level = 0;
    file.writeHeader(0, TagName);
    writeChildren(file, mode);
}

void TMetaSection::writeUnderPreviousHeading(MetaTextWriter &file, int level, WriteMode mode)
{
    if (!Active)
        return;
    Level = level + 1;
    writeChildren(file, mode);
}

void TMetaSection::writeChildren(MetaTextWriter &file, WriteMode mode)
{
    for (const auto &child : Children) {
        // In build mode a section that is not complete is skipped whole, while every item is
        // offered and skips itself when inactive or empty.
        if (mode == WriteMode::Project)
            child->WriteProject(file, Level);
        else if (child->FillState == fsComplete || isLeaf(*child))
            child->WriteMetadata(file, Level);
    }
    writeUnknownLines(file);
}

void TMetaSection::writeUnknownLines(MetaTextWriter &file) const
{
    // Lines below the heading go at Level + 1 plus their own Depth; lines that stood beside the
    // section follow at their absolute Depth, after the whole block.
    for (const auto &line : Unknown) {
        if (!line.BesideSection)
            file.writeMemoLine(Level + 1 + line.Depth, line.Text);
    }
    for (const auto &line : Unknown) {
        if (line.BesideSection)
            file.writeMemoLine(line.Depth, line.Text);
    }
}

bool TMetaSection::holdsUnknownBelow() const
{
    return std::any_of(Unknown.begin(), Unknown.end(), [](const UnknownLine &line) { return !line.BesideSection; });
}

void TMetaSection::WriteMetadata(MetaTextWriter &file, int level)
{
    writeSection(file, level, WriteMode::Build);
}

void TMetaSection::WriteProject(MetaTextWriter &file, int level)
{
    writeSection(file, level, WriteMode::Project);
}

TMetaDObject *TMetaSection::AddRecord(TMetaClass)
{
    return nullptr;
}

std::unique_ptr<TMetaDObject> TMetaSection::Detach()
{
    // A top-level section has no collection, so nothing is taken out and it stays where it is.
    if (!Collection())
        return nullptr;
    return Collection()->Extract(*this);
}

TMetaDObject *TMetaDynamicSection::FindByLine(std::string_view)
{
    return nullptr;
}

TMetaDObject *TMetaDynamicSection::ClaimRecord(TMetaClass recordClass)
{
    // The tree's first record is handed out once, and only while it is still the sole child; after
    // that each opening line gets a new record.
    const bool onlyFirstRecord = FirstRecord && Children.Count() == 1 && Children.Items(0) == FirstRecord;
    if (onlyFirstRecord && !FirstRecordClaimed) {
        FirstRecordClaimed = true;
        return FirstRecord;
    }
    return AddRecord(recordClass);
}

bool TMetaSection::updateFromAnyChild()
{
    // Example: records empty, partial and complete give fsComplete; a partial record never lowers
    // a complete result.
    FillState = fsEmpty;
    for (const auto &record : Children) {
        record->UpdateFillState();
        if (record->FillState == fsComplete)
            FillState = fsComplete;
        else if (record->FillState == fsPartial && FillState == fsEmpty)
            FillState = fsPartial;
    }
    return FillState == fsComplete;
}

bool TMetaDynamicGridSection::UpdateFillState()
{
    return updateFromAnyChild();
}

TMetaDObject *TMetaDynamicSection::readValueRecord(std::string_view line, std::string_view recordTag)
{
    if (LineKey(line) != recordTag)
        return nullptr;
    // When the new record is neither an item nor a section whose first child is one, the line's
    // value is dropped and this section is returned as the open element.
    auto *record = AddRecord();
    auto *item = elementCast<TMetaItem>(record);
    if (!item) {
        if (auto *row = elementCast<TMetaSection>(record))
            item = elementCast<TMetaItem>(row->Children.Items(0));
    }
    if (!item)
        return this;
    item->Value = LineValue(line);
    // The value stays open, so that lines below it continue it as they
    // continue any other value.
    return item;
}

TMetaDlgSection::TMetaDlgSection(const MetaTraits &traits)
    : TMetaSection(traits)
    , FormClass(traits.FormClass)
{
}

void TMetaDlgSection::Edit()
{
    if (auto *opener = sheetOpener())
        opener->openSheet(*this);
}

TMetaDObject *TMetaDynamicDlgSection::FindByLine(std::string_view)
{
    return nullptr;
}

} // namespace tarnwick
