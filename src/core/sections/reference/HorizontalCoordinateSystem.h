#pragma once

#include "TaggedItems.h"
#include "model/MetaSection.h"

namespace tarnwick {

// Geographic, planar and local coordinates are the standard's three
// alternatives for horizontal positions; the geodetic model follows them.
class TSRHorizontalSection : public TMetaSection {
public:
    TSRHorizontalSection();

    // Complete with one chosen, complete alternative.
    bool UpdateFillState() override;
};

using TLatitudeResolutionItem = TTaggedItem<"Latitude_Resolution", "EdtLatitudeResolution">;
using TLongitudeResolutionItem = TTaggedItem<"Longitude_Resolution", "EdtLongitudeResolution">;
using TGeographicCoordinateUnitsItem = TTaggedItem<"Geographic_Coordinate_Units", "CmbCoordinateUnits">;

class TGeographicDlg : public TMetaDlgSection {
public:
    TGeographicDlg();
};

// One planar system: a map projection, a grid coordinate system or a local
// planar system (the alternatives), and its planar coordinate information.
class TSRPlanarSection : public TMetaSection {
public:
    TSRPlanarSection();

    bool UpdateFillState() override;
};

// The planar systems; the standard repeats "Planar" for each.
class TSRPlanars_Section : public TMetaDynamicSection {
public:
    TSRPlanars_Section();

    TMetaDObject *FindByLine(std::string_view line) override;
    // Appends a planar system and, below the "Planar" node, its nodes.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // Complete as soon as one planar system is.
    bool UpdateFillState() override;
};

using TLocalDescriptItem = TTaggedMemoItem<"Local_Description", "MemLocalDescription">;
using TGeoreferenceItem = TTaggedMemoItem<"Local_Georeference_Information", "MemLocalGeoreference">;

class TLocalDlg : public TMetaDlgSection {
public:
    TLocalDlg();
};

// The local planar system has the local system's shape under other tags;
// its memos keep their control names, so both sheets share them.
class TLocalPlanarDlg : public TLocalDlg {
public:
    TLocalPlanarDlg();
};

} // namespace tarnwick
