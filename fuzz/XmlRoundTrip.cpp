/*
 * Imports bytes as XML into the project's text, exports its sections as XML, and repeats this on
 * that export to compare the two exports.
 */
#include "XmlRoundTrip.h"

#include "FixedPoint.h"
#include "model/MetaFileError.h"
#include "xml/XmlExport.h"
#include "xml/XmlImport.h"

namespace tarnwick::fuzz {

namespace {
const std::string recordName = "fuzz.xml";
}

XmlRoundTrip::XmlRoundTrip()
    : m_leafTags(leafTagsOf(m_project.Sections()))
{
}

std::string XmlRoundTrip::importAndExport(std::string_view xml)
{
    m_project.ReadText(metadataTextFromXml(xml, recordName, m_leafTags).Text);
    std::string exported;
    writeMetadataXml(m_project.Sections(), [&exported](std::string_view bytes) { exported += bytes; });
    return exported;
}

std::string XmlRoundTrip::check(std::string_view bytes)
{
    std::string first;
    try {
        first = importAndExport(bytes);
    } catch (const MetaFileError &) {
        // Refusing bad input with a MetaFileError is expected, not a fault.
        return {};
    }
    try {
        return describeNonFixedPoint("exporting XML", first, importAndExport(first));
    } catch (const MetaFileError &error) {
        // Its own export failing to import is a fault, and the first 400 bytes show it.
        return std::string("the exported XML does not import again: ") + error.what() + "\n" + first.substr(0, 400);
    }
}

} // namespace tarnwick::fuzz
