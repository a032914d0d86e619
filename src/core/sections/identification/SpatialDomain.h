#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"

namespace tarnwick {

// Spatial_Domain: the data set's bounding coordinates and, optionally, its
// G-polygons, each an outer G-ring and exclusion G-rings of points.

using TWestBoundItem = MetaLeaf<TMetaItem, "West_Bounding_Coordinate", "EdtWest", Mandatory>;
using TEastBoundItem = MetaLeaf<TMetaItem, "East_Bounding_Coordinate", "EdtEast", Mandatory>;
using TNorthBoundItem = MetaLeaf<TMetaItem, "North_Bounding_Coordinate", "EdtNorth", Mandatory>;
using TSouthBoundItem = MetaLeaf<TMetaItem, "South_Bounding_Coordinate", "EdtSouth", Mandatory>;

class TBoundingCoordsSection : public TMetaSection {
public:
    TBoundingCoordsSection();
};

using TGRingLatItem = MetaLeaf<TMetaItem, "G-Ring_Latitude", "", Mandatory>;
using TGRingLongItem = MetaLeaf<TMetaItem, "G-Ring_Longitude", "", Mandatory>;

// One G-ring point: untagged, so a ring's lines alternate latitude and
// longitude.
class TPointSection : public TMetaDynamicSection {
public:
    TPointSection();

    // A latitude for TGRingLatItem, a longitude for any other class.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // Complete only with both coordinates.
    bool UpdateFillState() override;
};

// What outer and exclusion G-rings share: their points and how they are read.
class TGRingSection : public TMetaDynamicSection {
public:
    using TMetaDynamicSection::TMetaDynamicSection;

    // Every latitude line starts a point; a longitude completes the last one.
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // The standard asks for at least four points; only the first five count.
    bool UpdateFillState() override;
};

class TORingSection : public TGRingSection {
public:
    TORingSection();
};

class TERingSection : public TGRingSection {
public:
    TERingSection();
};

class TDataSetGPolySection : public TMetaDynamicSection {
public:
    TDataSetGPolySection();

    TMetaDObject *FindByLine(std::string_view line) override;
    // An exclusion ring for TERingSection, an outer ring for any other class.
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
    // Complete only with an outer ring.
    bool UpdateFillState() override;
};

class TDataSetPolygonsSection : public TMetaDynamicSection {
public:
    TDataSetPolygonsSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

class TSpatialDomainDlg : public TMetaDlgSection {
public:
    TSpatialDomainDlg();
};

} // namespace tarnwick
