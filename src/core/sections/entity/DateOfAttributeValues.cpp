/*
 * Reads and writes the dates grid of an attribute, where each row pairs a beginning date with an
 * optional ending date. Beginning-date lines are claimed through readValueRecord. Each ending-date
 * line goes to the last row, and a new row opens when there is none or the last row already has an
 * ending. Beginning dates are written even when empty so that a later reread keeps the rows apart.
 */
#include "DateOfAttributeValues.h"

#include "model/MetaTextWriter.h"
#include "model/Text.h"

namespace tarnwick {

void TBeginningDateofAttributeValuesItem::WriteProject(MetaTextWriter &file, int level)
{
    // Sets the item one level below its parent before writing.
    Level = level + 1;
    if (Value.empty())
        file.writeHeader(Level, TagName);
    else
        file.writeItem(Level, TagName, Value);
}

TDateofAttributeValuesSection::TDateofAttributeValuesSection()
    : TMetaSection({.Obligation = Mandatory})
{
    Children.Add<TBeginningDateofAttributeValuesItem>();
    Children.Add<TEndingDateofAttributeValuesItem>();
}

TMetaItem &TDateofAttributeValuesSection::ending() const
{
    // Index 1 is the ending item, the second child the constructor adds.
    return static_cast<TMetaItem &>(*Children.Items(1));
}

TDateofAttributeValuesDynamicGridSection::TDateofAttributeValuesDynamicGridSection()
    : TMetaDynamicGridSection({.ControlName = "CtrlGridDateofAttributeValues", .Obligation = Optional})
{
}

TMetaDObject *TDateofAttributeValuesDynamicGridSection::FindByLine(std::string_view line)
{
    if (auto *found = readValueRecord(line, "Beginning_Date_of_Attribute_Values"))
        return found;
    if (LineKey(line) != "Ending_Date_of_Attribute_Values")
        return nullptr;
    // An ending date pairs with the last beginning date that has none yet;
    // any other keeps a row of its own rather than being dropped or
    // replacing an earlier ending date.
    auto *row = static_cast<TDateofAttributeValuesSection *>(Children.Last());
    // For example, the lines Beginning A, Ending X, Ending Y give the rows (A, X) and (empty, Y).
    if (!row || !row->ending().Value.empty())
        row = static_cast<TDateofAttributeValuesSection *>(AddRecord());
    row->ending().Value = LineValue(line);
    // Returns the grid itself rather than the row that took the value.
    return this;
}

TMetaDObject *TDateofAttributeValuesDynamicGridSection::AddRecord(TMetaClass)
{
    return &Children.Add<TDateofAttributeValuesSection>();
}

TDateofAttributeValuesDlgSection::TDateofAttributeValuesDlgSection()
    : TMetaDlgSection({.Obligation = Optional, .StandardNumber = " 5.1.2.7 ", .FormClass = "TFrmDateofAttributeValues"})
{
    Children.Add<TDateofAttributeValuesDynamicGridSection>();
}

} // namespace tarnwick
