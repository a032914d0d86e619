// Measures Fill from Data Set on generated point layers of 100 thousand and
// 1 million features: the time to read a layer and fill a project from it,
// and the peak memory, against GDAL reading the same layer's features and
// nothing else. The fill's memory must grow with the number of features no
// more than GDAL's own does (the Shapefile driver keeps each record's place
// in memory).
//
//   tarnwick-bench-describe            both sizes, table and targets
//   tarnwick-bench-describe FEATURES   that size only

#include "describe/gdal/DescribeDataSet.h"
#include "describe/FillFromDataSet.h"
#include "workspace/Project.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::bench {
namespace {

// Reading a million points is to take seconds, and from a tenth of them to
// all of them the fill's peak memory may grow by no more than GDAL's own
// reading does, and this much.
constexpr double targetSecondsPerMillion = 10.0;
constexpr double targetExtraGrowthMegabytes = 2.0;

double wallSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Points across Colorado with a whole number, a real, a text of five values
// and a text that differs in every feature.
void writePointLayer(const std::string &path, long features)
{
    GDALAllRegister();
    auto *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDatasetUniquePtr dataSet(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference system;
    system.importFromEPSG(4269);
    system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    auto *layer = dataSet->CreateLayer("wells", &system, wkbPoint, nullptr);
    for (const auto &[name, type] : {std::pair{"ID", OFTInteger}, std::pair{"DEPTH", OFTReal},
                                     std::pair{"KIND", OFTString}, std::pair{"NAME", OFTString}}) {
        OGRFieldDefn field(name, type);
        layer->CreateField(&field);
    }
    static const char *const kinds[]{"water", "oil", "gas", "monitoring", "abandoned"};
    OGRFeature feature(layer->GetLayerDefn());
    for (long i = 0; i < features; ++i) {
        feature.SetFID(OGRNullFID);
        feature.SetGeometryDirectly(new OGRPoint(-109.0 + 7.0 * static_cast<double>(i % 1000) / 1000,
                                                 37.0 + 4.0 * static_cast<double>(i / 1000 % 1000) / 1000));
        feature.SetField(0, static_cast<int>(i));
        feature.SetField(1, 0.5 * static_cast<double>(i % 4000));
        feature.SetField(2, kinds[i % 5]);
        feature.SetField(3, ("well " + std::to_string(i)).c_str());
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            throw std::runtime_error("cannot write " + path);
    }
}

struct Measurement {
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs `work` in a child process of its own, so that its peak memory is
// its own: a child forked after the layer was written in this process would
// count the writer's pages too.
template <class Work>
Measurement inChild(const std::string &what, Work work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    const double start = wallSeconds();
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double seconds = wallSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << what << " failed\n";
        std::exit(1);
    }
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

// GDAL alone: every feature of the layer read once.
bool readFeatures(const std::string &path)
{
    GDALAllRegister();
    GDALDatasetUniquePtr dataSet(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataSet)
        return false;
    auto *layer = dataSet->GetLayer(0);
    for (std::unique_ptr<OGRFeature> feature(layer->GetNextFeature()); feature; feature.reset(layer->GetNextFeature()))
        ;
    return true;
}

} // namespace
} // namespace tarnwick::bench

int main(int argc, char **argv)
{
    using namespace tarnwick;
    using namespace tarnwick::bench;
    std::vector<long> sizes{100'000, 1'000'000};
    if (argc > 1)
        sizes.assign({std::atol(argv[1])});
    char pattern[] = "/tmp/tarnwick-bench-describe-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);

    std::printf("%-10s %10s %10s %12s %10s %12s\n", "features", "write s", "read s", "read peak MB", "fill s",
                "fill peak MB");
    std::vector<Measurement> reads;
    std::vector<Measurement> measurements;
    for (const long features : sizes) {
        const auto path = folder + "/wells" + std::to_string(features) + ".shp";
        const auto written = inChild("writing " + path, [&] {
            writePointLayer(path, features);
            return true;
        });
        reads.push_back(inChild("reading " + path, [&] { return readFeatures(path); }));
        measurements.push_back(inChild("filling from " + path, [&] {
            Project project(folder);
            fillFromDescription(project, describeDataSet(path), everyDescribedPart);
            return bool(project.SaveAs(folder + "/filled.vnp"));
        }));
        std::printf("%-10ld %10.2f %10.2f %12.1f %10.2f %12.1f\n", features, written.seconds, reads.back().seconds,
                    reads.back().peakMegabytes, measurements.back().seconds, measurements.back().peakMegabytes);
    }
    std::filesystem::remove_all(folder);
    if (sizes.size() < 2)
        return 0;
    const bool fast = measurements.back().seconds <= targetSecondsPerMillion;
    const double growth = measurements.back().peakMegabytes - measurements.front().peakMegabytes;
    const double gdalGrowth = reads.back().peakMegabytes - reads.front().peakMegabytes;
    const bool flat = growth <= gdalGrowth + targetExtraGrowthMegabytes;
    std::printf("1 million features in %.2f s (target %.0f s): %s\n", measurements.back().seconds,
                targetSecondsPerMillion, fast ? "met" : "MISSED");
    std::printf("from 100 thousand to 1 million features the fill's peak memory grows by %.1f MB, GDAL's reading "
                "by %.1f MB (target: at most %.0f MB more): %s\n",
                growth, gdalGrowth, targetExtraGrowthMegabytes, flat ? "met" : "MISSED");
    return fast && flat ? 0 : 1;
}
