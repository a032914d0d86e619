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

struct FieldSpec {
    std::string name;
    OGRFieldType type;
};

// A feature as WKT and its field values as text, in field order; an empty
// text leaves the field null.
struct FeatureSpec {
    std::string wkt;
    std::vector<std::string> values;
};

struct LayerSpec {
    std::string name;
    int epsg = 0;
    OGRwkbGeometryType geometryType = wkbUnknown;
    std::vector<FieldSpec> fields;
    std::vector<FeatureSpec> features;
};

inline GDALDriver &gdalDriver(const char *name)
{
    GDALAllRegister();
    auto *driver = GetGDALDriverManager()->GetDriverByName(name);
    if (!driver)
        throw std::runtime_error(std::string("no GDAL driver ") + name);
    return *driver;
}

inline void writeVectorDataSet(const std::string &path, const char *driverName, const std::vector<LayerSpec> &layers)
{
    GDALDatasetUniquePtr dataSet(gdalDriver(driverName).Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataSet)
        throw std::runtime_error("cannot create " + path);
    for (const auto &spec : layers) {
        OGRSpatialReference system;
        system.importFromEPSG(spec.epsg);
        system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        auto *layer = dataSet->CreateLayer(spec.name.c_str(), &system, spec.geometryType, nullptr);
        for (const auto &field : spec.fields) {
            OGRFieldDefn definition(field.name.c_str(), field.type);
            layer->CreateField(&definition);
        }
        for (const auto &featureSpec : spec.features) {
            OGRFeature feature(layer->GetLayerDefn());
            OGRGeometry *geometry = nullptr;
            OGRGeometryFactory::createFromWkt(featureSpec.wkt.c_str(), &system, &geometry);
            feature.SetGeometryDirectly(geometry);
            for (std::size_t i = 0; i < featureSpec.values.size(); ++i) {
                if (!featureSpec.values[i].empty())
                    feature.SetField(static_cast<int>(i), featureSpec.values[i].c_str());
            }
            if (layer->CreateFeature(&feature) != OGRERR_NONE)
                throw std::runtime_error("cannot write a feature of " + path);
        }
    }
}

struct RasterSpec {
    int epsg = 0;
    int columns = 0;
    int rows = 0;
    int bands = 1;
    // Origin and cell size: x, cell width, 0, y, 0, -cell height.
    std::array<double, 6> transform{};
};

inline void writeGeoTiff(const std::string &path, const RasterSpec &spec)
{
    GDALDatasetUniquePtr dataSet(
        gdalDriver("GTiff").Create(path.c_str(), spec.columns, spec.rows, spec.bands, GDT_Byte, nullptr));
    if (!dataSet)
        throw std::runtime_error("cannot create " + path);
    OGRSpatialReference system;
    system.importFromEPSG(spec.epsg);
    dataSet->SetSpatialRef(&system);
    auto transform = spec.transform;
    dataSet->SetGeoTransform(transform.data());
}

} // namespace tarnwick::testing
