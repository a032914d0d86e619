#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

class TBeginningDateofAttributeValuesItem : public TMetaItem {
public:
    TBeginningDateofAttributeValuesItem()
        : TMetaItem({.TagName = "Beginning_Date_of_Attribute_Values", .Obligation = Mandatory})
    {
    }

    // Written also when empty: the line starts a row when the project is
    // read again, so that a row with only an ending date keeps its place
    // instead of pairing with the row before it.
    void WriteProject(MetaTextWriter &file, int level) override;
};

class TEndingDateofAttributeValuesItem : public TMetaItem {
public:
    TEndingDateofAttributeValuesItem()
        : TMetaItem({.TagName = "Ending_Date_of_Attribute_Values", .Obligation = MandatoryIfApplicable})
    {
    }
};

// One row of the date grid: a beginning date and, optionally, an ending date.
class TDateofAttributeValuesSection : public TMetaSection {
public:
    TDateofAttributeValuesSection();

    TMetaItem &ending() const;
};

class TDateofAttributeValuesDynamicGridSection : public TMetaDynamicGridSection {
public:
    TDateofAttributeValuesDynamicGridSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

class TDateofAttributeValuesDlgSection : public TMetaDlgSection {
public:
    TDateofAttributeValuesDlgSection();
};

} // namespace tarnwick
