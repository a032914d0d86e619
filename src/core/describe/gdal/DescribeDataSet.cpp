#include "DescribeDataSet.h"

#include "DataSetKinds.h"
#include "model/MetaFileError.h"

#include <gdal_priv.h>

#include <mutex>

namespace tarnwick {

DataSetDescription describeDataSet(const std::string &path)
{
    static std::once_flag driversRegistered;
    std::call_once(driversRegistered, [] { GDALAllRegister(); });
    // GDAL's errors and warnings come here rather than to the console: the
    // command reports the failure in its own words.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    CPLErrorReset();
    GDALDatasetUniquePtr dataSet(
        GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR));
    if (!dataSet) {
        // The error names the file once.
        std::string reason = CPLGetLastErrorMsg();
        if (reason.starts_with(path + ": "))
            reason.erase(0, path.size() + 2);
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
