#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The parts of a record that a data set states about itself.
enum class DescribedPart { SpatialDomain, SpatialReference, SpatialDataOrganization, EntityAndAttribute };

// One part as metadata text, its own heading at the margin.
struct DescribedSection {
    DescribedPart Part;
    std::string Text;
};

// What could be read from a data set, in record order; a part that could
// not be read is missing. The reading itself, with GDAL, is the library
// tarnwick_describe (gdal/DescribeDataSet.h).
struct DataSetDescription {
    std::vector<DescribedSection> Sections;
};

// Reads a data set at a path; the program that reads data sets passes GDAL's
// reader (gdal/DescribeDataSet.h), so that the others need not load GDAL.
using DataSetReader = DataSetDescription (*)(const std::string &path);

// The element whose content a part replaces, by its tag: the spatial
// reference's horizontal system only (the data states no vertical one), and
// of the entity and attribute information only the detailed descriptions,
// so that an overview the user wrote stays.
std::string_view replacedTag(DescribedPart part);
// How the part is named to the user.
std::string_view partCaption(DescribedPart part);

} // namespace tarnwick
