#pragma once

#include "TaggedItems.h"
#include "model/MetaSection.h"

namespace tarnwick {

// The parameters of the standard's map projections. The projection that
// holds a parameter gives it the name of the control that edits it.
using TStandardParallelItem = TTaggedItem<"Standard_Parallel">;
using TLongitudeCentralMeridianItem = TTaggedItem<"Longitude_of_Central_Meridian">;
using TLatitudeProjectionOriginItem = TTaggedItem<"Latitude_of_Projection_Origin">;
using TFalseEastingItem = TTaggedItem<"False_Easting">;
using TFalseNorthingItem = TTaggedItem<"False_Northing">;
using TScaleFactorCentralMeridianItem = TTaggedItem<"Scale_Factor_at_Central_Meridian">;
using TScaleFactorEquatorItem = TTaggedItem<"Scale_Factor_at_Equator">;
using TScaleFactorProjectionOriginItem = TTaggedItem<"Scale_Factor_at_Projection_Origin">;
using TScaleFactorCenterLineItem = TTaggedItem<"Scale_Factor_at_Center_Line">;
using TLongitudeProjectionCenterItem = TTaggedItem<"Longitude_of_Projection_Center">;
using TLatitudeProjectionCenterItem = TTaggedItem<"Latitude_of_Projection_Center">;
using THeightPerspectivePointAboveSurfaceItem = TTaggedItem<"Height_of_Perspective_Point_Above_Surface">;
using TStraightVerticalLongitudeFromPoleItem = TTaggedItem<"Straight-Vertical_Longitude_from_Pole">;
using TLandsatNumberItem = TTaggedItem<"Landsat_Number">;
using TPathNumberItem = TTaggedItem<"Path_Number">;
using TAzimuthalAngleItem = TTaggedItem<"Azimuthal_Angle">;
using TAzimuthMeasurePointLongitudeItem = TTaggedItem<"Azimuth_Measure_Point_Longitude">;
using TObliqueLineLatitudeItem = TTaggedItem<"Oblique_Line_Latitude">;
using TObliqueLineLongitudeItem = TTaggedItem<"Oblique_Line_Longitude">;

// The standard parallels of a conic projection: the standard allows one or
// two, each written as its own "Standard_Parallel" line.
class TStandardParallelssection : public TMetaSection {
public:
    TStandardParallelssection();

    // The first and the second parallel have been read.
    bool FirstRecordClaimed = false;
    bool SecondRecordClaimed = false;

    // Parallel r: 0 the first, 1 the second.
    TStandardParallelItem &parallel(int r);

    TMetaDObject *FindByLine(std::string_view line) override;
    // Complete as soon as one parallel is given.
    bool UpdateFillState() override;
};

// The oblique Mercator's centre line given by its azimuth.
class TObliqueLineAzimuthSection : public TMetaSection {
public:
    TObliqueLineAzimuthSection();
};

// One of the two points that give the oblique Mercator's centre line.
class TObliqueLinePointSection : public TMetaSection {
public:
    TObliqueLinePointSection();

    void WriteProject(MetaTextWriter &file, int level) override;
};

// The centre line's points, entered in a grid and read line by line.
class TObliqueLinePoints_Section : public TMetaDynamicSection {
public:
    TObliqueLinePoints_Section();

    // The points were read under one heading, as older files give them; the
    // project writes them back so, also after the grid has made them anew.
    bool PointsShareOneHeading = false;

    void Assign(const TMetaDObject &source) override;
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

} // namespace tarnwick
