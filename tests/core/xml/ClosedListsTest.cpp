/*
 * Round-trip tests for every closed list that closedLists() returns: each allowed value is placed
 * in a record at the list's element, read and exported to XML, then imported back, and the texts
 * or XML must match. placeOfList gives a small record that reaches each list's element, with any
 * sibling values the record carries beside it, and recordWith puts the value in. The helper
 * functions wrap the Project paths for reading, importing and exporting. A separate test checks
 * that import folds case and whitespace into the sheets' spelling while keeping values that are
 * not on the list.
 */
#include "XmlTestSupport.h"
#include "support/TemporaryFolder.h"
#include "xml/ClosedLists.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace tarnwick {

// Lets googletest print a ClosedList parameter by its short name in failure messages; it sits in
// the type's namespace so lookup finds it.
void PrintTo(const ClosedList &list, std::ostream *out)
{
    *out << list.ShortName;
}

namespace {

using namespace testing;

// Where each closed list's element stands in a record: "%" is its value.
const std::map<std::string_view, std::string> placeOfList{
    {"progress", "Identification_Information:\r\n\tStatus:\r\n\t\tProgress: %\r\n"},
    {"procdate",
     "Data_Quality_Information:\r\n\tLineage:\r\n\t\tProcess_Step:\r\n\t\t\tProcess_Description: Merged\r\n"
     "\t\t\tProcess_Date: %\r\n"},
    {"cloud", "Data_Quality_Information:\r\n\tCloud_Cover: %\r\n"},
    {"direct", "Spatial_Data_Organization_Information:\r\n\tDirect_Spatial_Reference_Method: %\r\n"},
    {"sdtstype",
     "Spatial_Data_Organization_Information:\r\n\tDirect_Spatial_Reference_Method: Vector\r\n"
     "\tPoint_and_Vector_Object_Information:\r\n\t\tSDTS_Terms_Description:\r\n"
     "\t\t\tSDTS_Point_and_Vector_Object_Type: %\r\n\t\t\tPoint_and_Vector_Object_Count: 1\r\n"},
    {"vpftype",
     "Spatial_Data_Organization_Information:\r\n\tDirect_Spatial_Reference_Method: Vector\r\n"
     "\tPoint_and_Vector_Object_Information:\r\n\t\tVPF_Terms_Description:\r\n\t\t\tVPF_Topology_Level: 1\r\n"
     "\t\t\tVPF_Point_and_Vector_Object_Information:\r\n\t\t\t\tVPF_Point_and_Vector_Object_Type: %\r\n"
     "\t\t\t\tPoint_and_Vector_Object_Count: 1\r\n"},
    {"rasttype",
     "Spatial_Data_Organization_Information:\r\n\tDirect_Spatial_Reference_Method: Raster\r\n"
     "\tRaster_Object_Information:\r\n\t\tRaster_Object_Type: %\r\n"},
    {"geogunit",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tGeographic:\r\n"
     "\t\t\tLatitude_Resolution: 1\r\n\t\t\tLongitude_Resolution: 1\r\n\t\t\tGeographic_Coordinate_Units: %\r\n"},
    {"gridsysn",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tGrid_Coordinate_System:\r\n\t\t\t\tGrid_Coordinate_System_Name: %\r\n"},
    {"upszone",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tGrid_Coordinate_System:\r\n\t\t\t\tGrid_Coordinate_System_Name: Universal Polar Stereographic\r\n"
     "\t\t\t\tUniversal_Polar_Stereographic:\r\n\t\t\t\t\tUPS_Zone_Identifier: %\r\n"},
    {"plance",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tPlanar_Coordinate_Information:\r\n\t\t\t\tPlanar_Coordinate_Encoding_Method: %\r\n"},
    {"bearunit",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tPlanar_Coordinate_Information:\r\n\t\t\t\tPlanar_Coordinate_Encoding_Method: distance and bearing\r\n"
     "\t\t\t\tDistance_and_Bearing_Representation:\r\n\t\t\t\t\tDistance_Resolution: 1\r\n"
     "\t\t\t\t\tBearing_Resolution: 1\r\n\t\t\t\t\tBearing_Units: %\r\n"},
    {"bearrefd",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tPlanar_Coordinate_Information:\r\n\t\t\t\tPlanar_Coordinate_Encoding_Method: distance and bearing\r\n"
     "\t\t\t\tDistance_and_Bearing_Representation:\r\n\t\t\t\t\tBearing_Reference_Direction: %\r\n"},
    {"bearrefm",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tPlanar_Coordinate_Information:\r\n\t\t\t\tPlanar_Coordinate_Encoding_Method: distance and bearing\r\n"
     "\t\t\t\tDistance_and_Bearing_Representation:\r\n\t\t\t\t\tBearing_Reference_Meridian: %\r\n"},
    {"altenc",
     "Spatial_Reference_Information:\r\n\tVertical_Coordinate_System_Definition:\r\n"
     "\t\tAltitude_System_Definition:\r\n\t\t\tAltitude_Datum_Name: NAVD88\r\n\t\t\tAltitude_Encoding_Method: %\r\n"},
    {"depthem",
     "Spatial_Reference_Information:\r\n\tVertical_Coordinate_System_Definition:\r\n"
     "\t\tDepth_System_Definition:\r\n\t\t\tDepth_Datum_Name: Local surface\r\n\t\t\tDepth_Encoding_Method: %\r\n"},
    {"parity",
     "Distribution_Information:\r\n\tStandard_Order_Process:\r\n\t\tDigital_Form:\r\n"
     "\t\t\tDigital_Transfer_Information:\r\n\t\t\t\tFormat_Name: TXT\r\n\t\t\tDigital_Transfer_Option:\r\n"
     "\t\t\t\tOnline_Option:\r\n\t\t\t\t\tComputer_Contact_Information:\r\n\t\t\t\t\t\tDialup_Instructions:\r\n"
     "\t\t\t\t\t\t\tLowest_BPS: 300\r\n\t\t\t\t\t\t\tParity: %\r\n"},
    {"mettc", "Metadata_Reference_Information:\r\n\tMetadata_Time_Convention: %\r\n"},
    {"pubdate",
     "Identification_Information:\r\n\tCitation:\r\n\t\tCitation_Information:\r\n\t\t\tPublication_Date: %\r\n"},
    {"pubtime",
     "Identification_Information:\r\n\tCitation:\r\n\t\tCitation_Information:\r\n\t\t\tPublication_Date: 2001\r\n"
     "\t\t\tPublication_Time: %\r\n"},
    {"caldate",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tSingle_Date/Time:\r\n\t\t\t\tCalendar_Date: %\r\n"},
    {"time",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tSingle_Date/Time:\r\n\t\t\t\tCalendar_Date: 2001\r\n\t\t\t\tTime_of_Day: %\r\n"},
    {"begdate",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tRange_of_Dates/Times:\r\n\t\t\t\tBeginning_Date: %\r\n\t\t\t\tEnding_Date: 2001\r\n"},
    {"begtime",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tRange_of_Dates/Times:\r\n\t\t\t\tBeginning_Date: 2000\r\n\t\t\t\tBeginning_Time: %\r\n"
     "\t\t\t\tEnding_Date: 2001\r\n"},
    {"enddate",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tRange_of_Dates/Times:\r\n\t\t\t\tBeginning_Date: 2000\r\n\t\t\t\tEnding_Date: %\r\n"},
    {"endtime",
     "Identification_Information:\r\n\tTime_Period_of_Content:\r\n\t\tTime_Period_Information:\r\n"
     "\t\t\tRange_of_Dates/Times:\r\n\t\t\t\tBeginning_Date: 2000\r\n\t\t\t\tEnding_Date: 2001\r\n"
     "\t\t\t\tEnding_Time: %\r\n"},
};

// Only the first "%" is replaced, and at() throws for a list with no entry, which is why the tests
// check contains first.
std::string recordWith(std::string_view shortName, std::string_view value)
{
    auto text = placeOfList.at(shortName);
    text.replace(text.find('%'), 1, value);
    return text;
}

// Gives the project's text after reading a plain-text record.
std::string projectTextOf(const std::string &text)
{
    Project project;
    project.ReadText(text);
    return projectText(project);
}

// The text of a project imported from `xml`.
std::string importedText(const std::string &xml)
{
    // importRecord is given a temporary folder; a failed import is reported, but the project's
    // text is still returned.
    TemporaryFolder folder;
    Project project;
    const auto result = importRecord(project, folder, xml);
    EXPECT_TRUE(result) << result.reason;
    return projectText(project);
}

std::string exportedXmlOf(const std::string &text)
{
    Project project;
    project.ReadText(text);
    return exportedXml(project);
}

// Parameterised over each ClosedList.
class ClosedListRoundTrip : public ::testing::TestWithParam<ClosedList> {};

// A record written with the sheets goes to XML and comes back as it was.
TEST_P(ClosedListRoundTrip, EachSpellingOfTheSheetsSurvivesTextToXmlToText)
{
    const auto &list = GetParam();
    ASSERT_TRUE(placeOfList.contains(list.ShortName)) << "no place for the list's element in the test";
    // SheetEntries are the spellings the sheets write, and Entries are the schema's spellings.
    std::vector<std::string_view> written(list.SheetEntries.begin(), list.SheetEntries.end());
    // Where no sheet lists the values, the sheets write the schema's words.
    if (written.empty())
        written.assign(list.Entries.begin(), list.Entries.end());
    for (const auto value : written) {
        const auto text = projectTextOf(recordWith(list.ShortName, value));
        // The value must appear as an item value in the text that was read, or the reader did not
        // take it.
        ASSERT_NE(text.find(": " + std::string(value) + "\r\n"), std::string::npos) << value << " not read:\n" << text;
        const auto xml = exportedXmlOf(text);
        // Text to XML and back must give the same text.
        EXPECT_EQ(importedText(xml), text) << value << " through\n" << xml;
    }
}

// A record of another tool in the schema's spelling comes back from the
// program's text as it was.
TEST_P(ClosedListRoundTrip, EachSpellingOfTheSchemaSurvivesXmlToTextToXml)
{
    const auto &list = GetParam();
    ASSERT_TRUE(placeOfList.contains(list.ShortName)) << "no place for the list's element in the test";
    for (const auto value : list.Entries) {
        const auto xml = exportedXmlOf(recordWith(list.ShortName, value));
        // The exported element must hold the schema's value word for word.
        const auto element = "<" + std::string(list.ShortName) + ">" + std::string(value) + "</";
        ASSERT_NE(xml.find(element), std::string::npos) << value << " not exported:\n" << xml;
        // XML to text and back must give the same XML.
        EXPECT_EQ(exportedXmlOf(importedText(xml)), xml) << value;
    }
}

// Each instance is named by the list's short name.
INSTANTIATE_TEST_SUITE_P(EveryClosedList, ClosedListRoundTrip, ::testing::ValuesIn(closedLists()),
                         [](const auto &info) { return std::string(info.param.ShortName); });

TEST(ClosedListImport, TakesTheSheetsSpellingWhateverTheCaseAndKeepsOtherValues)
{
    const auto record = [](std::string_view convention) {
        return "<metadata><metainfo><mettc>" + std::string(convention) + "</mettc></metainfo></metadata>";
    };
    // Returns the whole Metadata_Time_Convention line without its trailing "\r", or an empty
    // string if the import gave none.
    const auto imported = [&](std::string_view convention) {
        const auto text = importedText(record(convention));
        const auto start = text.find("Metadata_Time_Convention: ");
        return start == std::string::npos ? std::string() : text.substr(start, text.find('\r', start) - start);
    };
    // Upper case and surrounding whitespace are folded into the sheet's spelling, while a value
    // not on the list is kept as given.
    EXPECT_EQ(imported("LOCAL TIME"), "Metadata_Time_Convention: Local time");
    EXPECT_EQ(imported("\n  universal time\n"), "Metadata_Time_Convention: Universal time");
    EXPECT_EQ(imported("local standard time"), "Metadata_Time_Convention: local standard time");
}

} // namespace
} // namespace tarnwick
