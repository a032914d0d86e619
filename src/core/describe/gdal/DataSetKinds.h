#pragma once

#include "describe/DataSetDescription.h"

class GDALDataset;

namespace tarnwick {

// The parts that a data set of features, respectively of cells, states.
void describeVectorData(GDALDataset &dataSet, DataSetDescription &description);
void describeRasterData(GDALDataset &dataSet, DataSetDescription &description);

} // namespace tarnwick
