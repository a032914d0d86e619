/*
 * Builds the spatial domain sections and reads G-polygon text into them. The polygons list adds a
 * G-polygon per Data_Set_G-Polygon line; a G-polygon adds an outer or exclusion ring per heading
 * line; a ring starts an untagged point per latitude line and puts a longitude into its last
 * point. The fill state overrides add what the generic obligation rule cannot see: a point needs
 * both coordinates, a G-polygon an outer ring, and a ring at least four points.
 */
#include "SpatialDomain.h"

#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Compares each child's runtime class, so one child of that class anywhere in the list is enough.
bool holdsChildOf(const TMetaSection &section, TMetaClass childClass)
{
    return std::any_of(section.Children.begin(), section.Children.end(),
                       [&](const auto &child) { return child->ClassType() == childClass; });
}

// The obligation rule counts only the children a section holds; one that
// lacks a child the standard requires is at most partial.
bool completeOnlyWith(TMetaSection &section, std::initializer_list<TMetaClass> required)
{
    // The generic rule runs first so FillState is current before it is capped. Example: a point
    // holding only a filled latitude may come out complete here, as only held children are
    // counted; the missing longitude then lowers it to partial and the call returns false.
    const bool complete = section.TMetaSection::UpdateFillState();
    if (std::all_of(required.begin(), required.end(),
                    [&](TMetaClass childClass) { return holdsChildOf(section, childClass); }))
        return complete;
    if (section.FillState == fsComplete)
        section.FillState = fsPartial;
    return false;
}

void addCoordinate(TMetaDObject &point, TMetaClass coordinate, std::string_view line)
{
    // The point picks latitude or longitude by the class passed; the new item takes the value part
    // of the line.
    auto *item = static_cast<TPointSection &>(point).AddRecord(coordinate);
    static_cast<TMetaItem *>(item)->Value = LineValue(line);
}

} // namespace

TBoundingCoordsSection::TBoundingCoordsSection()
    : TMetaSection({.TagName = "Bounding_Coordinates", .Obligation = Mandatory})
{
    Children.Add<TWestBoundItem>();
    Children.Add<TEastBoundItem>();
    Children.Add<TNorthBoundItem>();
    Children.Add<TSouthBoundItem>();
}

TPointSection::TPointSection()
    : TMetaDynamicSection({.Obligation = Mandatory})
{
}

TMetaDObject *TPointSection::AddRecord(TMetaClass recordClass)
{
    if (recordClass == metaClassOf<TGRingLatItem>)
        return &Children.Add<TGRingLatItem>();
    return &Children.Add<TGRingLongItem>();
}

bool TPointSection::UpdateFillState()
{
    return completeOnlyWith(*this, {metaClassOf<TGRingLatItem>, metaClassOf<TGRingLongItem>});
}

TMetaDObject *TGRingSection::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    if (key == "G-Ring_Latitude") {
        // AddRecord with no class makes a fresh point, so each latitude line opens a new point
        // that it fills first.
        addCoordinate(*AddRecord(), metaClassOf<TGRingLatItem>, line);
        return this;
    }
    if (key == "G-Ring_Longitude") {
        // A longitude read before any latitude of its ring has no point and is dropped.
        if (auto *point = Children.Last())
            addCoordinate(*point, metaClassOf<TGRingLongItem>, line);
        return this;
    }
    return nullptr;
}

TMetaDObject *TGRingSection::AddRecord(TMetaClass)
{
    return &Children.Add<TPointSection>();
}

bool TGRingSection::UpdateFillState()
{
    // Example: six points, the sixth lacking its longitude, are complete, as only the first five
    // are checked and there are at least four. Three complete points stay partial and return
    // false.
    constexpr int minimumPoints = 4;
    constexpr int countedPoints = 5;
    // Starts empty and turns partial as soon as any point holds something, even when the ring
    // never reaches complete.
    FillState = fsEmpty;
    bool countedComplete = true;
    int position = 0;
    for (const auto &point : Children) {
        const bool complete = point->UpdateFillState();
        if (position++ < countedPoints)
            countedComplete = countedComplete && complete;
        if (point->FillState != fsEmpty)
            FillState = fsPartial;
    }
    if (Children.Count() < minimumPoints || !countedComplete)
        return false;
    FillState = fsComplete;
    // The state may be complete while the return is false, since an inactive ring reports false.
    return Active;
}

TORingSection::TORingSection()
    : TGRingSection({.TagName = "Data_Set_G-Polygon_Outer_G-Ring", .Obligation = Mandatory})
{
}

TERingSection::TERingSection()
    : TGRingSection({.TagName = "Data_Set_G-Polygon_Exclusion_G-Ring"})
{
}

TDataSetGPolySection::TDataSetGPolySection()
    : TMetaDynamicSection({.TagName = "Data_Set_G-Polygon", .Obligation = Mandatory})
{
}

TMetaDObject *TDataSetGPolySection::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    // Each ring heading adds a new ring, so exclusion rings may come before the outer one and
    // either kind may repeat.
    if (key == "Data_Set_G-Polygon_Outer_G-Ring")
        return AddRecord(metaClassOf<TORingSection>);
    if (key == "Data_Set_G-Polygon_Exclusion_G-Ring")
        return AddRecord(metaClassOf<TERingSection>);
    return nullptr;
}

TMetaDObject *TDataSetGPolySection::AddRecord(TMetaClass recordClass)
{
    if (recordClass == metaClassOf<TERingSection>)
        return &Children.Add<TERingSection>();
    return &Children.Add<TORingSection>();
}

bool TDataSetGPolySection::UpdateFillState()
{
    // Exclusion rings are optional; only the outer ring decides whether the G-polygon can be
    // complete.
    return completeOnlyWith(*this, {metaClassOf<TORingSection>});
}

TDataSetPolygonsSection::TDataSetPolygonsSection()
    : TMetaDynamicSection({.ControlName = "trVPolygons"})
{
    TreeLevels = 4;
}

TMetaDObject *TDataSetPolygonsSection::FindByLine(std::string_view line)
{
    // Any other line yields null, which leaves it for other sections.
    return LineKey(line) == "Data_Set_G-Polygon" ? AddRecord() : nullptr;
}

TMetaDObject *TDataSetPolygonsSection::AddRecord(TMetaClass)
{
    return &Children.Add<TDataSetGPolySection>();
}

TSpatialDomainDlg::TSpatialDomainDlg()
    : TMetaDlgSection({.TagName = "Spatial_Domain", .Obligation = Mandatory, .FormClass = "TFrmSpatDomain"})
{
    Children.Add<TBoundingCoordsSection>();
    Children.Add<TDataSetPolygonsSection>();
}

} // namespace tarnwick
