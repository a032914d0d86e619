/*
 * Writes a synthetic project text whose size follows a ProjectShape. shapeForLines turns a wanted
 * line count into counts of each repeated part. generateProject then appends the sections in a
 * fixed order through one TextBuilder: identification, data quality, entity and attribute,
 * distribution, metadata reference. Each section's helper writes headings with `line` and
 * tag-value pairs with `item`, repeating its parts by the shape's counts, so the text grows almost
 * linearly with those counts.
 */
#include "ProjectGenerator.h"

#include <algorithm>

namespace tarnwick::bench {

namespace {

// Accumulates the whole text in one string; take moves it out, so it is called once, after the
// last section.
class TextBuilder {
public:
    // Writes `depth` tabs, the text and a line end; a heading such as "Lineage:" takes its
    // children at depth + 1.
    void line(int depth, std::string_view text)
    {
        m_text.append(static_cast<std::size_t>(depth), '\t');
        m_text.append(text);
        m_text.append("\r\n");
    }
    // A tag-value pair on one line, as "Fees: None", at the given depth.
    void item(int depth, std::string_view tag, std::string_view value)
    {
        m_text.append(static_cast<std::size_t>(depth), '\t');
        m_text.append(tag).append(": ").append(value).append("\r\n");
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

std::string numbered(std::string_view prefix, int number)
{
    return std::string(prefix) + std::to_string(number);
}

// Writes the eleven lines of a contact block at `depth`, its parts one and two levels deeper;
// `number` only varies the organization's name.
void contact(TextBuilder &out, int depth, int number)
{
    out.line(depth, "Contact_Information:");
    out.line(depth + 1, "Contact_Organization_Primary:");
    out.item(depth + 2, "Contact_Organization", numbered("County Survey Office ", number));
    out.item(depth + 2, "Contact_Person", "Pat Example");
    out.line(depth + 1, "Contact_Address:");
    out.item(depth + 2, "Address_Type", "mailing and physical");
    out.item(depth + 2, "Address", "1 Main Street");
    out.item(depth + 2, "City", "Springfield");
    out.item(depth + 2, "State_or_Province", "Oregon");
    out.item(depth + 2, "Postal_Code", "97000");
    out.item(depth + 1, "Contact_Voice_Telephone", "555-0100");
}

void identification(TextBuilder &out, const ProjectShape &shape)
{
    out.line(0, "Identification_Information:");
    out.line(1, "Citation:");
    out.line(2, "Citation_Information:");
    // Originators and, below, theme keywords give one line each, so each adds exactly its count to
    // the text.
    for (int i = 1; i <= shape.originators; ++i)
        out.item(3, "Originator", numbered("Originator ", i));
    out.item(3, "Publication_Date", "19970115");
    out.item(3, "Title", "Roads and rivers of the county");
    out.line(1, "Description:");
    out.line(2, "Abstract:");
    out.line(3, "Centre lines of roads and rivers, digitized from the county's base maps.");
    out.line(3, "Updated whenever the county accepts a new road.");
    out.item(2, "Purpose", "Planning and emergency routing.");
    out.line(1, "Time_Period_of_Content:");
    out.line(2, "Time_Period_Information:");
    out.line(3, "Range_of_Dates/Times:");
    out.item(4, "Beginning_Date", "19900101");
    out.item(4, "Ending_Date", "19961231");
    out.item(2, "Currentness_Reference", "ground condition");
    out.line(1, "Status:");
    out.item(2, "Progress", "Complete");
    out.item(2, "Maintenance_and_Update_Frequency", "Annually");
    out.line(1, "Spatial_Domain:");
    out.line(2, "Bounding_Coordinates:");
    out.item(3, "West_Bounding_Coordinate", "-123.500000");
    out.item(3, "East_Bounding_Coordinate", "-122.000000");
    out.item(3, "North_Bounding_Coordinate", "45.000000");
    out.item(3, "South_Bounding_Coordinate", "44.000000");
    out.line(1, "Keywords:");
    out.line(2, "Theme:");
    out.item(3, "Theme_Keyword_Thesaurus", "None");
    for (int i = 1; i <= shape.keywords; ++i)
        out.item(3, "Theme_Keyword", numbered("keyword ", i));
    out.item(1, "Access_Constraints", "None");
    out.item(1, "Use_Constraints", "None");
}

void dataQuality(TextBuilder &out, const ProjectShape &shape)
{
    out.line(0, "Data_Quality_Information:");
    out.item(1, "Logical_Consistency_Report", "All chains close; no dangling nodes.");
    out.item(1, "Completeness_Report", "All public roads are included.");
    out.line(1, "Lineage:");
    // Each source writes 15 lines and each process step 4.
    for (int i = 1; i <= shape.sources; ++i) {
        out.line(2, "Source_Information:");
        out.line(3, "Source_Citation:");
        out.line(4, "Citation_Information:");
        out.item(5, "Originator", "County Survey Office");
        out.item(5, "Publication_Date", "1989");
        out.item(5, "Title", numbered("Base map sheet ", i));
        out.item(3, "Source_Scale_Denominator", "24000");
        out.item(3, "Type_of_Source_Media", "paper");
        out.line(3, "Source_Time_Period_of_Content:");
        out.line(4, "Time_Period_Information:");
        out.line(5, "Single_Date/Time:");
        out.item(6, "Calendar_Date", "1989");
        out.item(4, "Source_Currentness_Reference", "publication date");
        out.item(3, "Source_Citation_Abbreviation", numbered("SHEET", i));
        out.item(3, "Source_Contribution", "road centre lines");
    }
    for (int i = 1; i <= shape.processSteps; ++i) {
        out.line(2, "Process_Step:");
        out.item(3, "Process_Description", numbered("Digitized and edge-matched sheet ", i));
        // Cites an existing sheet: 1 + i % sources stays within 1..sources, e.g. with 3 sources
        // steps 1, 2, 3 cite SHEET2, SHEET3, SHEET1; max(1, …) keeps a zero count from dividing by
        // zero.
        out.item(3, "Source_Used_Citation_Abbreviation", numbered("SHEET", 1 + i % std::max(1, shape.sources)));
        out.item(3, "Process_Date", "19950301");
    }
}

void entityAndAttribute(TextBuilder &out, const ProjectShape &shape)
{
    out.line(0, "Entity_and_Attribute_Information:");
    // The bulk of a large project: per description 3 lines, per attribute 4, and per domain value
    // 5, so an attribute of 50 values takes 254 lines.
    for (int d = 1; d <= shape.detailedDescriptions; ++d) {
        out.line(1, "Detailed_Description:");
        out.line(2, "Entity_Type:");
        out.item(3, "Entity_Type_Label", numbered("Layer ", d));
        out.item(3, "Entity_Type_Definition", "Features of one layer");
        out.item(3, "Entity_Type_Definition_Source", "Producer defined");
        for (int a = 1; a <= shape.attributesPerDescription; ++a) {
            out.line(2, "Attribute:");
            out.item(3, "Attribute_Label", numbered("ATTR", a));
            out.item(3, "Attribute_Definition", "A coded property of the feature");
            out.item(3, "Attribute_Definition_Source", "Producer defined");
            for (int v = 1; v <= shape.domainValuesPerAttribute; ++v) {
                out.line(3, "Attribute_Domain_Values:");
                out.line(4, "Enumerated_Domain:");
                out.item(5, "Enumerated_Domain_Value", std::to_string(v));
                out.item(5, "Enumerated_Domain_Value_Definition", numbered("Class ", v));
                out.item(5, "Enumerated_Domain_Value_Definition_Source", "Producer defined");
            }
        }
    }
}

void distribution(TextBuilder &out, const ProjectShape &shape)
{
    // Each distributor repeats the whole section, 17 lines with its contact.
    for (int i = 1; i <= shape.distributors; ++i) {
        out.line(0, "Distribution_Information:");
        out.line(1, "Distributor:");
        contact(out, 2, i);
        out.item(1, "Distribution_Liability", "None expressed or implied.");
        out.line(1, "Standard_Order_Process:");
        out.item(2, "Non-digital_Form", "Paper plots");
        out.item(2, "Fees", "None");
    }
}

void metadataReference(TextBuilder &out)
{
    out.line(0, "Metadata_Reference_Information:");
    out.item(1, "Metadata_Date", "19970115");
    out.line(1, "Metadata_Contact:");
    // Number 0 keeps the metadata contact apart from distributors, which count from 1.
    contact(out, 2, 0);
    out.item(1, "Metadata_Standard_Name", "FGDC Content Standards for Digital Geospatial Metadata");
    out.item(1, "Metadata_Standard_Version", "19940608");
}

} // namespace

ProjectShape shapeForLines(long lines)
{
    // Roughly a fifth of the lines go to the other repeated parts, the rest
    // to attributes of 50 domain values (254 lines each) in 10 descriptions.
    constexpr long linesPerAttribute = 4 + 50 * 5;
    ProjectShape shape;
    shape.detailedDescriptions = 10;
    shape.domainValuesPerAttribute = 50;
    // For 1,000,000 lines: 800,000 / 254 = 3149, / 10 = 314 attributes per description, about
    // 797,600 lines of entity text; with rest = 200,000 there are 3333 sources, 12,500 steps,
    // 25,000 keywords and as many originators, and 2500 distributors.
    shape.attributesPerDescription = static_cast<int>(std::max(1L, lines * 4 / 5 / linesPerAttribute / 10));
    const long rest = lines / 5;
    // Every count is at least 1, so a request of 0 lines still gives each repeated part once.
    shape.sources = static_cast<int>(std::max(1L, rest / 4 / 15));
    shape.processSteps = static_cast<int>(std::max(1L, rest / 4 / 4));
    shape.keywords = static_cast<int>(std::max(1L, rest / 8));
    shape.originators = static_cast<int>(std::max(1L, rest / 8));
    shape.distributors = static_cast<int>(std::max(1L, rest / 4 / 20));
    return shape;
}

// The section order is fixed; the shape changes only how often parts repeat, never which sections
// appear.
std::string generateProject(const ProjectShape &shape)
{
    TextBuilder out;
    identification(out, shape);
    dataQuality(out, shape);
    entityAndAttribute(out, shape);
    distribution(out, shape);
    metadataReference(out);
    return out.take();
}

} // namespace tarnwick::bench
