#pragma once

#include "TaggedItems.h"
#include "model/MetaSection.h"

namespace tarnwick {

// One resolution of a vertical system: a grid row holding one value.
template <class ResolutionItem>
class TResolutionSection : public TMetaSection {
public:
    TResolutionSection() { Children.Add<ResolutionItem>(); }
};

// The resolutions of a vertical system, which the standard repeats: one
// record per resolution line read or grid row saved, in that order.
template <class ResolutionItem, FixedText gridName>
class TResolutionsSection : public TMetaDynamicGridSection {
public:
    TResolutionsSection()
        : TMetaDynamicGridSection({.ControlName = gridName.view(), .Obligation = Mandatory})
    {
    }

    TMetaDObject *FindByLine(std::string_view line) override { return readValueRecord(line, ResolutionItem::Tag); }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override
    {
        return &Children.template Add<TResolutionSection<ResolutionItem>>();
    }
};

using TAltDatumNameItem = TTaggedItem<"Altitude_Datum_Name", "EdtAltDatumName">;
using TAltResolutionItem = TTaggedItem<"Altitude_Resolution">;
using TAltResolutionSection = TResolutionSection<TAltResolutionItem>;
using TAltResolutionsSection = TResolutionsSection<TAltResolutionItem, "CtrlGridAltitudes">;
using TAltDistanceUnitsItem = TTaggedItem<"Altitude_Distance_Units", "EdtAltDistanceUnits">;
using TAltEncodingItem = TTaggedItem<"Altitude_Encoding_Method", "CmbAltEncodingMethod">;

class TAltitudeSysDefDlg : public TMetaDlgSection {
public:
    TAltitudeSysDefDlg();
};

using TDepthDatumNameItem = TTaggedItem<"Depth_Datum_Name", "EdtDepthDatumName">;
using TDepthResolutionItem = TTaggedItem<"Depth_Resolution">;
using TDepthResolutionSection = TResolutionSection<TDepthResolutionItem>;
using TDepthResolutionsSection = TResolutionsSection<TDepthResolutionItem, "CtrlGridDepths">;
using TDepthDistanceUnitsItem = TTaggedItem<"Depth_Distance_Units", "EdtDepthDistanceUnits">;
using TDepthEncodingItem = TTaggedItem<"Depth_Encoding_Method", "CmbDepthEncodingMethod">;

class TDepthSysDefDlg : public TMetaDlgSection {
public:
    TDepthSysDefDlg();
};

// Altitudes and depths; complete as soon as one of the two is.
class TSRVerticalSection : public TMetaSection {
public:
    TSRVerticalSection();
};

} // namespace tarnwick
