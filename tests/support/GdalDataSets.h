/*
 * Writes small vector and raster files with GDAL for tests to read back. A test describes each
 * layer by name, EPSG code, geometry type, fields and features given as WKT with text values, and
 * writeVectorDataSet creates the file with the named driver and adds the layers and features in
 * that order. writeGeoTiff creates a GeoTIFF of one byte per cell with a spatial reference and
 * geotransform, writing no cell values. Both throw std::runtime_error when the driver, the file or
 * a feature cannot be made.
 */
#pragma once

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Small data sets written with GDAL by the tests themselves.
namespace tarnwick::testing {

struct FieldDefinition {
    std::string name;
    OGRFieldType type;
};

// A feature as WKT and its field values as text, in field order; an empty
// text leaves the field null.
struct FeatureContent {
    std::string wkt;
    std::vector<std::string> values;
};

struct LayerContent {
    std::string name;
    int epsg = 0;
    OGRwkbGeometryType geometryType = wkbUnknown;
    std::vector<FieldDefinition> fields;
    std::vector<FeatureContent> features;
};

inline GDALDriver &gdalDriver(const char *name)
{
    // Registration is repeated on each lookup, so callers need no GDAL setup of their own.
    GDALAllRegister();
    auto *driver = GetGDALDriverManager()->GetDriverByName(name);
    if (!driver)
        throw std::runtime_error(std::string("no GDAL driver ") + name);
    return *driver;
}

inline void writeVectorDataSet(const std::string &path, const char *driverName, const std::vector<LayerContent> &layers)
{
    // Zero size, zero bands and GDT_Unknown are the arguments for a driver that writes vectors
    // only.
    GDALDatasetUniquePtr dataSet(gdalDriver(driverName).Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataSet)
        throw std::runtime_error("cannot create " + path);
    for (const auto &content : layers) {
        OGRSpatialReference system;
        system.importFromEPSG(content.epsg);
        // Traditional GIS order keeps x first, so WKT coordinates are read as x y even for
        // geographic systems.
        system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        auto *layer = dataSet->CreateLayer(content.name.c_str(), &system, content.geometryType, nullptr);
        for (const auto &field : content.fields) {
            OGRFieldDefn definition(field.name.c_str(), field.type);
            layer->CreateField(&definition);
        }
        for (const auto &featureContent : content.features) {
            OGRFeature feature(layer->GetLayerDefn());
            OGRGeometry *geometry = nullptr;
            // The geometry gets the layer's spatial reference, and SetGeometryDirectly hands its
            // ownership to the feature.
            OGRGeometryFactory::createFromWkt(featureContent.wkt.c_str(), &system, &geometry);
            feature.SetGeometryDirectly(geometry);
            // Values are matched to fields by position and set as text, which GDAL converts to
            // each field's type.
            for (std::size_t i = 0; i < featureContent.values.size(); ++i) {
                if (!featureContent.values[i].empty())
                    feature.SetField(static_cast<int>(i), featureContent.values[i].c_str());
            }
            if (layer->CreateFeature(&feature) != OGRERR_NONE)
                throw std::runtime_error("cannot write a feature of " + path);
        }
    }
}

struct RasterContent {
    int epsg = 0;
    int columns = 0;
    int rows = 0;
    int bands = 1;
    // Origin and cell size: x, cell width, 0, y, 0, -cell height.
    std::array<double, 6> transform{};
};

inline void writeGeoTiff(const std::string &path, const RasterContent &content)
{
    GDALDatasetUniquePtr dataSet(
        gdalDriver("GTiff").Create(path.c_str(), content.columns, content.rows, content.bands, GDT_Byte, nullptr));
    if (!dataSet)
        throw std::runtime_error("cannot create " + path);
    OGRSpatialReference system;
    system.importFromEPSG(content.epsg);
    dataSet->SetSpatialRef(&system);
    // A copy is taken because SetGeoTransform takes a non-const pointer.
    auto transform = content.transform;
    // The data set is closed when the unique pointer goes out of scope, which completes the file
    // on disk.
    dataSet->SetGeoTransform(transform.data());
}

} // namespace tarnwick::testing
