#include "DataSetDescription.h"

#include "DataSetKinds.h"
#include "model/MetaFileError.h"

#include <gdal_priv.h>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace tarnwick {

namespace {

struct PartNames {
    DescribedPart part;
    std::string_view replacedTag;
    std::string_view caption;
};

constexpr PartNames partNames[]{
    {DescribedPart::SpatialDomain, "Spatial_Domain", "Spatial Domain (bounding coordinates)"},
    {DescribedPart::SpatialReference, "Horizontal_Coordinate_System_Definition",
     "Spatial Reference (horizontal coordinate system)"},
    {DescribedPart::SpatialDataOrganization, "Spatial_Data_Organization_Information", "Spatial Data Organization"},
    {DescribedPart::EntityAndAttribute, "Detailed_Description", "Entity and Attribute (detailed descriptions)"},
};

const PartNames &namesOf(DescribedPart part)
{
    return *std::find_if(std::begin(partNames), std::end(partNames),
                         [part](const PartNames &names) { return names.part == part; });
}

} // namespace

std::string_view replacedTag(DescribedPart part)
{
    return namesOf(part).replacedTag;
}

std::string_view partCaption(DescribedPart part)
{
    return namesOf(part).caption;
}

DataSetDescription describeDataSet(const std::string &path)
{
    static std::once_flag driversRegistered;
    std::call_once(driversRegistered, [] { GDALAllRegister(); });
    // GDAL's errors and warnings come here rather than to the console: the
    // command reports the failure in its own words.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    CPLErrorReset();
    GDALDatasetUniquePtr dataSet(
        GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!dataSet) {
        const std::string reason = CPLGetLastErrorMsg();
        throw MetaFileError(path, reason.empty() ? "not a data set that GDAL can read" : reason);
    }
    DataSetDescription description;
    if (dataSet->GetRasterCount() > 0)
        describeRasterData(*dataSet, description);
    else
        describeVectorData(*dataSet, description);
    return description;
}

} // namespace tarnwick
