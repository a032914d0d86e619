/*
 * Describes a GDAL vector data set by reading each of its layers once. Each layer is summarized,
 * its object counts are summed over all layers, its extent is united into one geographic extent,
 * and the first spatial reference found is kept. describeVectorData then appends spatial domain,
 * spatial reference, organization and entity-and-attribute sections, each only when it has
 * content.
 */
#include "DataSetKinds.h"
#include "GeographicExtent.h"
#include "LayerSummary.h"
#include "SpatialReferenceText.h"
#include "model/MetaTextWriter.h"
#include "sections/organization/DirectSpatialReference.h"
#include "sections/organization/PointVectorTerms.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <optional>

namespace tarnwick {

namespace {

std::string organizationText(const std::map<std::string, std::int64_t> &counts)
{
    // Point is chosen only when the single term counted is "Entity point"; any other mix is
    // Vector. Terms are written in the map's sorted order.
    const bool pointsOnly = counts.size() == 1 && counts.begin()->first == "Entity point";
    StringTextWriter file;
    file.writeHeader(0, "Spatial_Data_Organization_Information");
    file.writeItem(1, TDirectSpacialReferenceMethodItem::Tag, pointsOnly ? "Point" : "Vector");
    file.writeHeader(1, "Point_and_Vector_Object_Information");
    file.writeHeader(2, "SDTS_Terms_Description");
    for (const auto &[term, count] : counts) {
        file.writeItem(3, TSDTSPointandVectorObjectTypeItem::Tag, term);
        file.writeItem(3, TSDTSPointandVectorObjectCountItem::Tag, std::to_string(count));
    }
    return file.text();
}

void writeDomain(MetaTextWriter &file, const FieldSummary &field)
{
    using Domain = FieldSummary::Domain;
    // A field of kind None writes nothing, so its attribute carries only its label.
    switch (field.Kind) {
    case Domain::Range:
        file.writeHeader(2, "Attribute_Domain_Values");
        file.writeHeader(3, "Range_Domain");
        file.writeItem(4, "Range_Domain_Minimum", field.Minimum);
        file.writeItem(4, "Range_Domain_Maximum", field.Maximum);
        break;
    case Domain::Enumerated:
        // Each value is a domain of its own; its definition is the user's.
        for (const auto &value : field.Values) {
            file.writeHeader(2, "Attribute_Domain_Values");
            file.writeHeader(3, "Enumerated_Domain");
            file.writeItem(4, "Enumerated_Domain_Value", value);
        }
        break;
    case Domain::Unrepresentable:
        file.writeHeader(2, "Attribute_Domain_Values");
        file.writeItem(3, "Unrepresentable_Domain", field.Description);
        break;
    case Domain::None:
        break;
    }
}

// One detailed description per layer, one attribute per field; the
// definitions and their sources are the user's to write.
std::string detailedDescriptionsText(const std::vector<LayerSummary> &layers)
{
    StringTextWriter file;
    file.writeHeader(0, "Detailed_Description");
    for (const auto &layer : layers) {
        file.writeHeader(1, "Entity_Type");
        file.writeItem(2, "Entity_Type_Label", layer.Name);
        for (const auto &field : layer.Fields) {
            file.writeHeader(1, "Attribute");
            file.writeItem(2, "Attribute_Label", field.Label);
            writeDomain(file, field);
        }
    }
    return file.text();
}

// Passes force as TRUE, so GDAL may scan the layer to compute the extent; on failure this layer is
// left out of the united extent. The envelope is reordered into min X, min Y, max X, max Y.
std::optional<GeographicExtent> layerExtent(OGRLayer &layer, const OGRSpatialReference &system)
{
    OGREnvelope envelope;
    if (layer.GetExtent(&envelope, TRUE) != OGRERR_NONE)
        return std::nullopt;
    return geographicExtentOf(system, {envelope.MinX, envelope.MinY, envelope.MaxX, envelope.MaxY});
}

} // namespace

void describeVectorData(GDALDataset &dataSet, DataSetDescription &description)
{
    std::vector<LayerSummary> layers;
    std::map<std::string, std::int64_t> counts;
    std::optional<GeographicExtent> extent;
    const OGRSpatialReference *system = nullptr;
    // Each layer's extent is converted through its own system, but only the first layer that has a
    // system describes the data set's reference.
    for (auto *layer : dataSet.GetLayers()) {
        if (const auto *layerSystem = layer->GetSpatialRef()) {
            system = system ? system : layerSystem;
            if (const auto layerBounds = layerExtent(*layer, *layerSystem))
                extent = extent ? extent->unitedWith(*layerBounds) : *layerBounds;
        }
        // summarizeLayer reads every feature after the extent has been taken. Counts of the same
        // term add up across layers: 5 and 7 entity points give 12.
        layers.push_back(summarizeLayer(*layer));
        for (const auto &[term, count] : layers.back().ObjectCounts)
            counts[term] += count;
    }
    if (extent)
        description.Sections.push_back({DescribedPart::SpatialDomain, spatialDomainText(*extent)});
    if (system) {
        // An empty encoding marks vector data, whose positions are written as coordinate pairs
        // with no resolutions.
        if (auto text = horizontalSystemText(*system, {}); !text.empty())
            description.Sections.push_back({DescribedPart::SpatialReference, std::move(text)});
    }
    if (!counts.empty())
        description.Sections.push_back({DescribedPart::SpatialDataOrganization, organizationText(counts)});
    if (!layers.empty())
        description.Sections.push_back({DescribedPart::EntityAndAttribute, detailedDescriptionsText(layers)});
}

} // namespace tarnwick
