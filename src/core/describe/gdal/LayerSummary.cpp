/*
 * Reads each feature of one layer once, counting features by the SDTS object type of their
 * geometry and summarising each attribute field. One FieldAccumulator per field collects a range
 * of whole numbers, dates or times, a range of reals, or a set of distinct texts. Its summary()
 * turns that into a range, an enumerated list or a description of a domain it cannot list. When
 * the layer declares one geometry type that names an object type, geometries are not read and all
 * features count under that type.
 */
#include "LayerSummary.h"

#include "GdalText.h"

#include <ogrsf_frmts.h>

#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <set>

namespace tarnwick {

namespace {

// The SDTS object type of a geometry type; none for geometries the
// standard's point and vector terms do not name one way.
const char *sdtsTermOf(OGRwkbGeometryType type)
{
    // Curved types become their linear counterparts and wkbFlatten drops Z and M, so a
    // three-dimensional multi-curve counts as "String"; collections and unknown types give none.
    switch (wkbFlatten(OGR_GT_GetLinear(type))) {
    case wkbPoint:
    case wkbMultiPoint:
        return "Entity point";
    case wkbLineString:
    case wkbMultiLineString:
        return "String";
    case wkbPolygon:
    case wkbMultiPolygon:
        return "G-polygon";
    default:
        return nullptr;
    }
}

// Numbers, dates and times have a range; a field of them without any value
// has no domain to state.
bool isOrdered(OGRFieldType type)
{
    switch (type) {
    case OFTInteger:
    case OFTInteger64:
    case OFTReal:
    case OFTDate:
    case OFTDateTime:
    case OFTTime:
        return true;
    default:
        return false;
    }
}

// Dates and times compare as the numbers YYYYMMDD and hhmmss read as digits.
std::int64_t dateNumber(OGRFeature &feature, int field, OGRFieldType type)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0;
    float second = 0;
    feature.GetFieldAsDateTime(field, &year, &month, &day, &hour, &minute, &second, &zone);
    // Fractions of a second are cut off: 9:05:07.8 gives 90507.
    if (type == OFTTime)
        return hour * 10000 + minute * 100 + static_cast<int>(second);
    // year × 10000 + month × 100 + day sorts in calendar order; for a date-time the time of day is
    // dropped.
    return static_cast<std::int64_t>(year) * 10000 + month * 100 + day;
}

std::string digitsText(std::int64_t number, OGRFieldType type)
{
    std::array<char, 32> text{};
    // Times pad to six digits and dates to eight, so 90507 prints as "090507".
    const char *format = type == OFTTime ? "%06lld" : type == OFTDate || type == OFTDateTime ? "%08lld" : "%lld";
    std::snprintf(text.data(), text.size(), format, static_cast<long long>(number));
    return text.data();
}

class FieldAccumulator {
public:
    FieldAccumulator(const OGRFieldDefn &definition, int index)
        : m_index(index)
        , m_type(definition.GetType())
        , m_width(definition.GetWidth())
    {
        m_summary.Label = recordText(definition.GetNameRef());
    }

    void add(OGRFeature &feature)
    {
        // Unset and null values neither widen a range nor add a text.
        if (!feature.IsFieldSetAndNotNull(m_index))
            return;
        switch (m_type) {
        case OFTInteger:
        case OFTInteger64:
            addWhole(feature.GetFieldAsInteger64(m_index));
            break;
        case OFTDate:
        case OFTDateTime:
        case OFTTime:
            addWhole(dateNumber(feature, m_index, m_type));
            break;
        case OFTReal:
            addReal(feature.GetFieldAsDouble(m_index));
            break;
        case OFTString:
            addText(feature.GetFieldAsString(m_index));
            break;
        default:
            break;
        }
    }

    FieldSummary summary() &&
    {
        using Domain = FieldSummary::Domain;
        // Whole and real ranges are checked first. A string field then lists its texts if it
        // gathered some without passing the limit, and otherwise is described by its width.
        if (m_wholeRange) {
            m_summary.Kind = Domain::Range;
            m_summary.Minimum = digitsText(m_wholeRange->first, m_type);
            m_summary.Maximum = digitsText(m_wholeRange->second, m_type);
        } else if (m_realRange) {
            m_summary.Kind = Domain::Range;
            m_summary.Minimum = realText(m_realRange->first);
            m_summary.Maximum = realText(m_realRange->second);
        } else if (m_type == OFTString && !m_tooManyTexts && !m_texts.empty()) {
            m_summary.Kind = Domain::Enumerated;
            m_summary.Values.assign(m_texts.begin(), m_texts.end());
        } else if (m_type == OFTString) {
            m_summary.Kind = Domain::Unrepresentable;
            m_summary.Description = m_width > 0 ? "Text of up to " + std::to_string(m_width) + " characters"
                                                : std::string("Text");
        } else if (!isOrdered(m_type)) {
            m_summary.Kind = Domain::Unrepresentable;
            m_summary.Description = std::string("Values of type ") + OGRFieldDefn::GetFieldTypeName(m_type);
        }
        // Moves the summary out, so summary() is called once, on an accumulator about to be
        // discarded.
        return std::move(m_summary);
    }

private:
    void addWhole(std::int64_t value)
    {
        // The first value sets both ends of the range.
        if (!m_wholeRange)
            m_wholeRange.emplace(value, value);
        m_wholeRange->first = std::min(m_wholeRange->first, value);
        m_wholeRange->second = std::max(m_wholeRange->second, value);
    }

    void addReal(double value)
    {
        if (!m_realRange)
            m_realRange.emplace(value, value);
        m_realRange->first = std::min(m_realRange->first, value);
        m_realRange->second = std::max(m_realRange->second, value);
    }

    void addText(const char *value)
    {
        // Empty strings are not listed, and once the limit is passed no further text is gathered.
        if (m_tooManyTexts || !*value)
            return;
        m_texts.insert(recordText(value));
        // One distinct text past maximumEnumeratedValues clears the set, which leaves the field
        // described rather than enumerated.
        if (m_texts.size() > maximumEnumeratedValues) {
            m_tooManyTexts = true;
            m_texts.clear();
        }
    }

    int m_index;
    OGRFieldType m_type;
    int m_width;
    FieldSummary m_summary;
    std::optional<std::pair<std::int64_t, std::int64_t>> m_wholeRange;
    std::optional<std::pair<double, double>> m_realRange;
    std::set<std::string> m_texts;
    bool m_tooManyTexts = false;
};

} // namespace

LayerSummary summarizeLayer(OGRLayer &layer)
{
    LayerSummary summary;
    summary.Name = recordText(layer.GetName());
    auto *definition = layer.GetLayerDefn();
    std::vector<FieldAccumulator> fields;
    // Accumulator i reads field i of every feature, so the order of the definitions is kept.
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        fields.emplace_back(*definition->GetFieldDefn(i), i);

    // A layer of one geometry type needs no geometry read to count it.
    const char *layerTerm = sdtsTermOf(layer.GetGeomType());
    if (layerTerm) {
        // A null-terminated list naming the geometry; with it ignored, GDAL need not read any
        // geometry.
        const char *const ignored[]{"OGR_GEOMETRY", nullptr};
        layer.SetIgnoredFields(const_cast<const char **>(ignored));
    }
    std::int64_t layerFeatures = 0;
    // Starts at the first feature whatever reading the layer had done before.
    layer.ResetReading();
    // The unique_ptr owns each feature, and reset frees the previous one as the next is fetched.
    for (std::unique_ptr<OGRFeature> feature(layer.GetNextFeature()); feature;
         feature.reset(layer.GetNextFeature())) {
        ++layerFeatures;
        for (auto &field : fields)
            field.add(*feature);
        if (layerTerm)
            continue;
        // Features without geometry, or of a type with no term, are counted as features but as no
        // object.
        if (const auto *geometry = feature->GetGeometryRef()) {
            if (const char *term = sdtsTermOf(geometry->getGeometryType()))
                ++summary.ObjectCounts[term];
        }
    }
    // A layer with no features gets no object count at all.
    if (layerTerm && layerFeatures > 0)
        summary.ObjectCounts[layerTerm] = layerFeatures;
    // Clears the ignored list, so later reads of this layer get geometries again.
    layer.SetIgnoredFields(nullptr);
    for (auto &field : fields)
        summary.Fields.push_back(std::move(field).summary());
    return summary;
}

} // namespace tarnwick
