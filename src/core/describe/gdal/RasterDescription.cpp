/*
 * Describes a GDAL raster data set. Its geographic extent and horizontal coordinate system are
 * written only when it has both a spatial reference and a geotransform; its raster organization is
 * always written. describeRasterData appends these to the description as sections in that order.
 */
#include "DataSetKinds.h"
#include "GeographicExtent.h"
#include "SpatialReferenceText.h"
#include "model/MetaTextWriter.h"
#include "sections/organization/DirectSpatialReference.h"

#include <gdal_priv.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tarnwick {

namespace {

// The extent of the raster's corners through its geotransform, which may
// be rotated.
PlanarExtent cornersExtent(const std::array<double, 6> &transform, int columns, int rows)
{
    // Every corner starts from the origin corner, so the extent begins as that single point and
    // grows with the other three. Example: origin (100, 200), cells 10 by -10, 3 columns and 2
    // rows give x from 100 to 130 and y from 180 to 200.
    PlanarExtent extent{transform[0], transform[3], transform[0], transform[3]};
    for (const auto &[column, row] : {std::pair{columns, 0}, std::pair{0, rows}, std::pair{columns, rows}}) {
        const double x = transform[0] + column * transform[1] + row * transform[2];
        const double y = transform[3] + column * transform[4] + row * transform[5];
        extent.minimumX = std::min(extent.minimumX, x);
        extent.maximumX = std::max(extent.maximumX, x);
        extent.minimumY = std::min(extent.minimumY, y);
        extent.maximumY = std::max(extent.maximumY, y);
    }
    return extent;
}

std::string organizationText(GDALDataset &dataSet)
{
    // A raster whose values stand for points says so; others are cells.
    const char *areaOrPoint = dataSet.GetMetadataItem(GDALMD_AREA_OR_POINT);
    const bool points = areaOrPoint && std::strcmp(areaOrPoint, GDALMD_AOP_POINT) == 0;
    StringTextWriter file;
    file.writeHeader(0, "Spatial_Data_Organization_Information");
    file.writeItem(1, TDirectSpacialReferenceMethodItem::Tag, "Raster");
    file.writeHeader(1, "Raster_Object_Information");
    file.writeItem(2, TRasterObjectTypeItem::Tag, points ? "Point" : "Grid Cell");
    // Rows come from the Y size and columns from the X size; the vertical count is the number of
    // bands.
    file.writeItem(2, TRowCountItem::Tag, std::to_string(dataSet.GetRasterYSize()));
    file.writeItem(2, TColumnCountItem::Tag, std::to_string(dataSet.GetRasterXSize()));
    file.writeItem(2, TVerticalCountItem::Tag, std::to_string(dataSet.GetRasterCount()));
    return file.text();
}

} // namespace

void describeRasterData(GDALDataset &dataSet, DataSetDescription &description)
{
    std::array<double, 6> transform{};
    const auto *system = dataSet.GetSpatialRef();
    if (system && dataSet.GetGeoTransform(transform.data()) == CE_None) {
        const auto extent = cornersExtent(transform, dataSet.GetRasterXSize(), dataSet.GetRasterYSize());
        if (const auto geographic = geographicExtentOf(*system, extent))
            description.Sections.push_back({DescribedPart::SpatialDomain, spatialDomainText(*geographic)});
        // Cell width is the length of one column step and cell height the length of one row step.
        // A rotated grid therefore keeps its true cell size, and the signs vanish: a north-up grid
        // with steps 30 and -30 gives 30 by 30.
        const PositionEncoding cells{std::hypot(transform[1], transform[4]), std::hypot(transform[2], transform[5])};
        if (auto text = horizontalSystemText(*system, cells); !text.empty())
            description.Sections.push_back({DescribedPart::SpatialReference, std::move(text)});
    }
    description.Sections.push_back({DescribedPart::SpatialDataOrganization, organizationText(dataSet)});
}

} // namespace tarnwick
