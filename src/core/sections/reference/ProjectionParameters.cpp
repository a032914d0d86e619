#include "ProjectionParameters.h"

#include "model/Text.h"

namespace tarnwick {

namespace {

constexpr std::string_view obliqueLinePointTag = "Oblique_Line_Point";

enum class PointCoordinate { Latitude = 0, Longitude = 1 };

TMetaItem &itemAt(TMetaSection &section, int index)
{
    return static_cast<TMetaItem &>(*section.Children.Items(index));
}

TMetaItem &coordinateOf(TMetaDObject &point, PointCoordinate coordinate)
{
    return itemAt(static_cast<TMetaSection &>(point), static_cast<int>(coordinate));
}

} // namespace

TStandardParallelssection::TStandardParallelssection()
    : TMetaSection({.Obligation = Mandatory})
{
    Children.Add<TStandardParallelItem>();
    Children.Add<TStandardParallelItem>();
}

TStandardParallelItem &TStandardParallelssection::parallel(int r)
{
    return static_cast<TStandardParallelItem &>(itemAt(*this, r));
}

TMetaDObject *TStandardParallelssection::FindByLine(std::string_view line)
{
    if (LineKey(line) != TStandardParallelItem::Tag)
        return nullptr;
    // A parallel beyond the second is taken and dropped: the standard knows
    // no third, and gluing it onto the second would corrupt that value.
    if (!FirstRecordClaimed) {
        FirstRecordClaimed = true;
        parallel(0).AppendValue(LineValue(line));
    } else if (!SecondRecordClaimed) {
        SecondRecordClaimed = true;
        parallel(1).AppendValue(LineValue(line));
    }
    return this;
}

bool TStandardParallelssection::UpdateFillState()
{
    FillState = fsEmpty;
    for (const auto &parallel : Children) {
        if (parallel->UpdateFillState())
            FillState = fsComplete;
    }
    return FillState == fsComplete;
}

TObliqueLineAzimuthSection::TObliqueLineAzimuthSection()
    : TMetaSection({.TagName = "Oblique_Line_Azimuth"})
{
    Children.Add<TAzimuthalAngleItem>().ControlName = "EdtOMAzimuthalAngle";
    Children.Add<TAzimuthMeasurePointLongitudeItem>().ControlName = "EdtOMAzimuthMeasurePointLongitude";
}

TObliqueLinePointSection::TObliqueLinePointSection()
    : TMetaSection({.TagName = obliqueLinePointTag, .Obligation = Mandatory})
{
    Children.Add<TObliqueLineLatitudeItem>();
    Children.Add<TObliqueLineLongitudeItem>();
}

void TObliqueLinePointSection::WriteProject(MetaTextWriter &file, int level)
{
    const auto *points = static_cast<const TObliqueLinePoints_Section *>(Parent());
    if (points && points->PointsShareOneHeading && Index() > 0)
        writeUnderPreviousHeading(file, level, WriteMode::Project);
    else
        TMetaSection::WriteProject(file, level);
}

void TObliqueLinePoints_Section::Assign(const TMetaDObject &source)
{
    TMetaDynamicSection::Assign(source);
    if (const auto *points = dynamic_cast<const TObliqueLinePoints_Section *>(&source))
        PointsShareOneHeading = points->PointsShareOneHeading;
}

TObliqueLinePoints_Section::TObliqueLinePoints_Section()
    : TMetaDynamicSection({.ControlName = "CtrlGridObliqueLinePoints", .Obligation = Mandatory})
{
}

// Reads both layouts of the points: each point under its own
// "Oblique_Line_Point" header, as the standard has it, and the older one
// with all coordinates under one header, where each latitude begins a point.
TMetaDObject *TObliqueLinePoints_Section::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    auto *lastPoint = Children.Last();
    if (key == obliqueLinePointTag) {
        AddRecord();
    } else if (key == TObliqueLineLatitudeItem::Tag) {
        if (!lastPoint || !coordinateOf(*lastPoint, PointCoordinate::Latitude).Value.empty()) {
            PointsShareOneHeading = PointsShareOneHeading || lastPoint;
            lastPoint = AddRecord();
        }
        coordinateOf(*lastPoint, PointCoordinate::Latitude).Value = LineValue(line);
    } else if (key == TObliqueLineLongitudeItem::Tag) {
        // A longitude before any point has begun belongs to no point; it is
        // dropped and reading goes on.
        if (lastPoint)
            coordinateOf(*lastPoint, PointCoordinate::Longitude).Value = LineValue(line);
    } else {
        return nullptr;
    }
    return this;
}

TMetaDObject *TObliqueLinePoints_Section::AddRecord(TMetaClass)
{
    return &Children.Add<TObliqueLinePointSection>();
}

} // namespace tarnwick
