#pragma once

#include "describe/DataSetDescription.h"

namespace tarnwick {

// Reads the data set at `path` with GDAL, any vector or raster format it
// opens; features are read once, one at a time. Throws MetaFileError when
// GDAL cannot open the file.
DataSetDescription describeDataSet(const std::string &path);

} // namespace tarnwick
