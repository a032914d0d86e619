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
