/*
 * Holds the shared section text for the entity and attribute tests, together with helpers that
 * build indented lines. Each FixtureLine carries a depth, its text and whether the metadata file
 * writes it. entityFixtureText joins the lines with one tab per depth and CR LF endings, keeping
 * or dropping the ProjectOnly ones. Tests compare written output with these strings byte for byte,
 * so changing any line, depth or marker changes what every reading and writing test expects.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A realistic entity and attribute section: two detailed descriptions (roads
// with an enumerated domain of three values and a range domain; bridges with
// a codeset, an unrepresentable domain and one attribute left unfinished)
// and one overview description.
namespace tarnwick::testing {

// One line indented by one TAB per depth and ended by CR LF.
inline std::string indentedLine(int depth, std::string_view text)
{
    // Depth must be zero or more, because it becomes a size_t count of tabs.
    return std::string(static_cast<std::size_t>(depth), '\t').append(text).append("\r\n");
}

struct IndentedLine {
    int depth;
    // string_view does not own its text, so each entry must point at a string that outlives the
    // call that reads it.
    std::string_view text;
};

inline std::string indented(std::initializer_list<IndentedLine> lines)
{
    std::string text;
    for (const auto &[depth, line] : lines)
        text += indentedLine(depth, line);
    return text;
}

// One line of the section as the project file holds it; the metadata file
// leaves out the lines marked ProjectOnly (empty headers and the unfinished
// attribute), since the build writes only what is complete.
enum Written { Always, ProjectOnly };

struct FixtureLine {
    int depth;
    // A plain C string, so equality checks need a string_view or std::string around it.
    const char *text;
    // A line is written to both files unless it is marked otherwise.
    Written written = Always;
};

inline const std::vector<FixtureLine> &entityFixtureLines()
{
    // Built once on first use and shared by every caller. The LANES definition and accuracy
    // explanation continue on deeper lines, and its three date lines fill two rows of the date
    // grid.
    static const std::vector<FixtureLine> lines{
        {0, "Entity_and_Attribute_Information:"},
        {1, "Detailed_Description:"},
        {2, "Entity_Type:"},
        {3, "Entity_Type_Label: Roads"},
        {3, "Entity_Type_Definition: Centre lines of the public roads of the county"},
        {3, "Entity_Type_Definition_Source: Producer defined"},
        {2, "Attribute:"},
        {3, "Attribute_Label: SURFACE"},
        {3, "Attribute_Definition: Material of the road surface"},
        {3, "Attribute_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Enumerated_Domain:"},
        {5, "Enumerated_Domain_Value: P"},
        {5, "Enumerated_Domain_Value_Definition: Paved"},
        {5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Enumerated_Domain:"},
        {5, "Enumerated_Domain_Value: G"},
        {5, "Enumerated_Domain_Value_Definition: Gravel"},
        {5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Enumerated_Domain:"},
        {5, "Enumerated_Domain_Value: D"},
        {5, "Enumerated_Domain_Value_Definition: Dirt"},
        {5, "Enumerated_Domain_Value_Definition_Source: Producer defined"},
        {3, "Attribute_Value_Accuracy_Information:", ProjectOnly},
        {3, "Attribute_Measurement_Frequency: As needed"},
        {2, "Attribute:"},
        {3, "Attribute_Label: LANES"},
        {3, "Attribute_Definition:"},
        {4, "Number of traffic lanes,"},
        {4, "both directions together."},
        {3, "Attribute_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Range_Domain:"},
        {5, "Range_Domain_Minimum: 1"},
        {5, "Range_Domain_Maximum: 8"},
        {3, "Attribute_Units_of_Measure: lanes"},
        {3, "Attribute_Measurement_Resolution: 1"},
        {3, "Beginning_Date_of_Attribute_Values: 19950101"},
        {3, "Ending_Date_of_Attribute_Values: 19961231"},
        {3, "Beginning_Date_of_Attribute_Values: 19970101"},
        {3, "Attribute_Value_Accuracy_Information:"},
        {4, "Attribute_Value_Accuracy: 1"},
        {4, "Attribute_Value_Accuracy_Explanation:"},
        {5, "Lanes were counted on aerial photographs"},
        {5, "and checked in the field."},
        {3, "Attribute_Measurement_Frequency: Irregular"},
        {1, "Detailed_Description:"},
        {2, "Entity_Type:"},
        {3, "Entity_Type_Label: Bridges"},
        {3, "Entity_Type_Definition: Structures that carry a road over an obstacle"},
        {3, "Entity_Type_Definition_Source: Producer defined"},
        {2, "Attribute:"},
        {3, "Attribute_Label: COUNTY"},
        {3, "Attribute_Definition: County in which the bridge stands"},
        {3, "Attribute_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Codeset_Domain:"},
        {5, "Codeset_Name: FIPS 6-4 county codes"},
        {5, "Codeset_Source: National Institute of Standards and Technology"},
        {3, "Attribute_Value_Accuracy_Information:", ProjectOnly},
        {2, "Attribute:"},
        {3, "Attribute_Label: REMARKS"},
        {3, "Attribute_Definition: Notes of the inspection crew"},
        {3, "Attribute_Definition_Source: Producer defined"},
        {3, "Attribute_Domain_Values:"},
        {4, "Unrepresentable_Domain: Free text"},
        {3, "Attribute_Value_Accuracy_Information:", ProjectOnly},
        {2, "Attribute:", ProjectOnly},
        {3, "Attribute_Label: CONDITION", ProjectOnly},
        {3, "Attribute_Domain_Values:", ProjectOnly},
        {3, "Attribute_Value_Accuracy_Information:", ProjectOnly},
        {1, "Overview_Description:"},
        {2, "Entity_and_Attribute_Overview:"},
        {3, "Roads and bridges of the county road network."},
        {3, "Each road segment carries its surface and lane count."},
        {2, "Entity_and_Attribute_Detail_Citation: County road inventory, 1996"},
        {2, "Entity_and_Attribute_Detail_Citation: Bridge inspection reports"},
    };
    return lines;
}

inline std::string entityFixtureText(bool withProjectOnlyLines)
{
    std::string text;
    for (const auto &[depth, line, written] : entityFixtureLines()) {
        // ProjectOnly lines are dropped only when withProjectOnlyLines is false; every other line
        // is copied in order.
        if (written == ProjectOnly && !withProjectOnlyLines)
            continue;
        text += indentedLine(depth, line);
    }
    return text;
}

// The section as the project file holds it.
inline std::string entityProjectText()
{
    return entityFixtureText(true);
}

// The section as the metadata file holds it.
inline std::string entityMetadataText()
{
    return entityFixtureText(false);
}

} // namespace tarnwick::testing
