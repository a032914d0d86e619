/*
 * Implements the two leaf kinds: TMetaItem holds one string in Value, TMetaMemoItem holds a list
 * in Lines. The reader feeds text in through AppendValue and AppendContinuation, UpdateFillState
 * sets the fill state from that text, and WriteMetadata skips inactive items before passing to
 * WriteProject, which writes nothing while the text is empty.
 */
#include "MetaItem.h"

#include "MetaTextWriter.h"
#include "Text.h"

namespace tarnwick {

TMetaItem::TMetaItem(const MetaTraits &traits)
    : TMetaDObject(traits)
{
}

void TMetaItem::Assign(const TMetaDObject &source)
{
    TMetaDObject::Assign(source);
    // Value is copied only when the source is an item; the tag is copied by the base either way.
    if (const auto *item = elementCast<const TMetaItem>(&source))
        Value = item->Value;
}

TMetaDObject *TMetaItem::FindByName(std::string_view name)
{
    return equalsIgnoreCase(ControlName, name) ? this : nullptr;
}

TMetaDObject *TMetaItem::FindByLine(std::string_view)
{
    return nullptr;
}

void TMetaItem::Edit()
{
    // Items have no sheet of their own; their section's sheet edits them.
}

bool TMetaItem::UpdateFillState()
{
    // A value that trims to nothing counts as empty here, while WriteProject tests the untrimmed
    // Value and would still write it.
    FillState = trimmed(Value).empty() ? fsEmpty : fsComplete;
    return FillState == fsComplete;
}

void TMetaItem::WriteMetadata(MetaTextWriter &file, int level)
{
    if (!Active)
        return;
    WriteProject(file, level);
}

void TMetaItem::WriteProject(MetaTextWriter &file, int level)
{
    Level = level + 1;
    if (!Value.empty())
        file.writeItem(Level, TagName, Value);
}

void TMetaItem::AppendValue(std::string_view text)
{
    Value.append(trimmed(text));
}

void TMetaItem::AppendContinuation(std::string_view text)
{
    const auto part = trimmed(text);
    if (part.empty())
        return;
    // Non-empty parts are joined by one space: "Water" then "  quality " gives "Water quality"; a
    // part that trims to nothing adds nothing.
    if (!Value.empty())
        Value.push_back(' ');
    Value.append(part);
}

void TMetaMemoItem::Assign(const TMetaDObject &source)
{
    TMetaItem::Assign(source);
    if (const auto *memo = elementCast<const TMetaMemoItem>(&source))
        Lines = memo->Lines;
}

bool TMetaMemoItem::UpdateFillState()
{
    FillState = Lines.empty() ? fsEmpty : fsComplete;
    return FillState == fsComplete;
}

void TMetaMemoItem::WriteMetadata(MetaTextWriter &file, int level)
{
    if (!Active)
        return;
    WriteProject(file, level);
}

void TMetaMemoItem::WriteProject(MetaTextWriter &file, int level)
{
    if (Lines.empty())
        return;
    Level = level + 1;
    // One line is written as a plain tagged item; two or more go under a header, each line one
    // level deeper.
    if (Lines.size() == 1) {
        file.writeItem(Level, TagName, Lines.front());
        return;
    }
    file.writeHeader(Level, TagName);
    for (const auto &line : Lines)
        file.writeMemoLine(Level + 1, line);
}

void TMetaMemoItem::AppendValue(std::string_view text)
{
    if (!text.empty())
        Lines.emplace_back(text);
}

void TMetaMemoItem::AppendContinuation(std::string_view text)
{
    AppendValue(trimmed(text));
}

} // namespace tarnwick
