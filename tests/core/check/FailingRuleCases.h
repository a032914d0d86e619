/*
 * One entry per checker rule: a single edit that breaks just that rule in the complete fixture
 * record, and the problem the checker must then report. RecordCheckerTest applies each edit
 * through completeRecordWith and expects exactly that problem; the overlay agreement test reuses
 * the same edits. The text to replace must occur in the complete record, and only its first
 * occurrence changes.
 */
#pragma once

#include "check/Problem.h"

#include <string>

namespace tarnwick::testing {

// Each rule, as one line of the complete record made wrong, and the problem
// the user is led to.
struct RuleCase {
    // Short label that also becomes the test name once every non-alphanumeric character is
    // replaced by an underscore, so two labels differing only in punctuation would clash.
    const char *rule;
    // Exact text sought in the complete record; it may span several lines with tabs and \r\n, or
    // be only part of one line, as "Publication_Date: 19970300" is.
    std::string line;
    // Text put in its place; empty deletes the match, which is how a mandatory element or a whole
    // alternative is taken out.
    std::string replacement;
    // Expected Problem::Path: display names joined by '/', with a repeated record named by its
    // list and index, as in "Source Information 1".
    std::string path;
    // Expected element number in the standard, for example "8.4" for Title.
    std::string number;
    // Warning is expected where the data may still be right, such as a west bound east of the east
    // bound or a value outside the closed list; Error everywhere else.
    Severity level;
    // Compared whole; quoted values echo the replacement text.
    std::string message;
};

// Several entries hinge on the replaced value: 19971332 has month 13, 19970229 names 29 February
// of 1997, not a leap year, and 25000000Z has hour 25. The north bound 45.25 is in range, yet the
// expected message is about order, so it lies below the south bound. The Originator case matches
// the lines after both Originator lines and keeps them, removing only the two. The alternative
// case swaps Geographic for a Planar block without Map Projection, so the problem lands on that
// child.
inline const RuleCase failingCases[] = {
    {"mandatory element missing", "\t\t\tTitle: Hydrography of the Tarn Basin\r\n", "", "Identification/Citation/Title",
     "8.4", Severity::Error, "Title is missing; the standard requires it"},
    {"list of a mandatory element without records",
     "\t\t\tOriginator: U.S. Geological Survey(comp.)\r\n\t\t\tOriginator: Ann Lee(ed.)\r\n\t\t\tPublication_Date: "
     "19970300\r\n\t\t\tPublication_Time: 12300000\r\n\t\t\tTitle: Hydrography",
     "\t\t\tPublication_Date: 19970300\r\n\t\t\tPublication_Time: 12300000\r\n\t\t\tTitle: Hydrography",
     "Identification/Citation", "8.1", Severity::Error, "Originator is missing; the standard requires it"},
    {"mandatory element of a repeated record missing", "\t\t\tTheme_Keyword_Thesaurus: None\r\n", "",
     "Identification/Keywords/Theme/Theme Keyword Thesaurus", "1.6.1.1", Severity::Error,
     "Theme Keyword Thesaurus is missing; the standard requires it"},
    {"mandatory if applicable missing in a filled parent", "\t\t\tSource_Scale_Denominator: 24000\r\n", "",
     "Data Quality/Lineage/Source Information/Source Information 1/Source Scale Denominator", "2.5.1.2",
     Severity::Warning, "Source Scale Denominator is empty; give it if it applies to the data set"},
    {"chosen alternative empty",
     "\t\tGeographic:\r\n\t\t\tLatitude_Resolution: 0.0001\r\n\t\t\tLongitude_Resolution: 0.0001\r\n\t\t\t"
     "Geographic_Coordinate_Units: Decimal degrees\r\n",
     "\t\tPlanar:\r\n\t\t\tPlanar_Coordinate_Information:\r\n\t\t\t\tPlanar_Coordinate_Encoding_Method: row and "
     "column\r\n\t\t\t\tCoordinate_Representation:\r\n\t\t\t\t\tAbscissa_Resolution: 1\r\n\t\t\t\t\t"
     "Ordinate_Resolution: 1\r\n\t\t\t\tPlanar_Distance_Units: meters\r\n",
     "Spatial Reference/Horizontal Coordinate System Definition/Planar/Planar 1/Map Projection", "4.1.2.1",
     Severity::Error, "The chosen alternative Map Projection is empty; fill it in or choose another"},
    {"none of the alternatives given",
     "\t\t\tContact_Person_Primary:\r\n\t\t\t\tContact_Person: Ann Lee\r\n\t\t\t\tContact_Organization: Tarn Basin "
     "Commission\r\n",
     "", "Identification/Point of Contact", "10", Severity::Error,
     "Contact Information needs one of: Contact Person Primary, Contact Organization Primary"},
    {"record partly filled", "\t\t\t\tG-Ring_Latitude: +45.500000\r\n\t\t\t\tG-Ring_Longitude: -122.250000\r\n", "",
     "Identification/Spatial Domain/Data Set G-Polygon/Data Set G-Polygon Outer G-Ring", "1.5.2.1",
     Severity::Warning, "Data Set G-Polygon Outer G-Ring is only partly filled in"},
    {"calendar date", "Publication_Date: 19970300", "Publication_Date: 19971332",
     "Identification/Citation/Publication Date", "8.2", Severity::Error,
     "\"19971332\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day) or one of \"Unknown\", "
     "\"Unpublished material\""},
    {"day of the month", "Metadata_Date: 19970402", "Metadata_Date: 19970229",
     "Metadata Reference/Date Information/Metadata Date", "7.1", Severity::Error,
     "\"19970229\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day)"},
    {"word the standard allows elsewhere", "Beginning_Date: 19950101", "Beginning_Date: Present",
     "Identification/Time Period of Content/Time Period Information/Range of Dates/Times/Beginning Date", "9.3.1",
     Severity::Error,
     "\"Present\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day) or one of \"Unknown\""},
    {"time of day", "Beginning_Time: 08000000Z", "Beginning_Time: 25000000Z",
     "Identification/Time Period of Content/Time Period Information/Range of Dates/Times/Beginning Time", "9.3.2",
     Severity::Error,
     "\"25000000Z\" is not a time of day (hhmmss, with a real hour, minute and second) or one of \"Unknown\""},
    {"latitude in range", "North_Bounding_Coordinate: +46.000000", "North_Bounding_Coordinate: +96.000000",
     "Identification/Spatial Domain/Bounding Coordinates/North Bounding Coordinate", "1.5.1.3", Severity::Error,
     "\"+96.000000\" lies outside -90 to 90"},
    {"north not below south", "North_Bounding_Coordinate: +46.000000", "North_Bounding_Coordinate: 45.25",
     "Identification/Spatial Domain/Bounding Coordinates/North Bounding Coordinate", "1.5.1.3", Severity::Error,
     "The north bounding coordinate lies south of the south bounding coordinate"},
    {"west east of east", "West_Bounding_Coordinate: -122.250000", "West_Bounding_Coordinate: 179.5",
     "Identification/Spatial Domain/Bounding Coordinates/West Bounding Coordinate", "1.5.1.1", Severity::Warning,
     "The west bounding coordinate lies east of the east bounding coordinate; this is right only for a data set "
     "that crosses the 180th meridian"},
    {"resolution above zero", "Latitude_Resolution: 0.0001", "Latitude_Resolution: 0",
     "Spatial Reference/Horizontal Coordinate System Definition/Geographic/Latitude Resolution", "4.1.1.1",
     Severity::Error, "\"0\" is not above 0"},
    {"real number", "Denominator_of_Flattening_Ratio: 298.257222", "Denominator_of_Flattening_Ratio: about 298",
     "Spatial Reference/Horizontal Coordinate System Definition/Geodetic Model/Denominator of Flattening Ratio",
     "4.1.4.4", Severity::Error, "\"about 298\" is not a number"},
    {"integer denominator", "Source_Scale_Denominator: 24000", "Source_Scale_Denominator: 1:24000",
     "Data Quality/Lineage/Source Information/Source Information 1/Source Scale Denominator", "2.5.1.2",
     Severity::Error, "\"1:24000\" is not a whole number"},
    {"integer count", "Row_Count: 4000", "Row_Count: 4000.5",
     "Spatial Data Organization/Raster Object Information/Row Count", "3.4.2", Severity::Error,
     "\"4000.5\" is not a whole number"},
    {"date of attribute values", "Beginning_Date_of_Attribute_Values: 19950101",
     "Beginning_Date_of_Attribute_Values: 1995-01-01",
     "Entity and Attribute Information/Detailed Description/Detailed Description 1/Attribute/Attribute 2/Date of "
     "Attribute Values/Beginning Date of Attribute Values",
     "5.1.2.7", Severity::Error,
     "\"1995-01-01\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day)"},
    {"transfer size", "Transfer_Size: 12.5", "Transfer_Size: about 12 MB",
     "Distribution Information/Distribution Information 2/Standard Order Process/Standard Order Process 1/Digital "
     "Form/Digital Form 1/Digital Transfer Information/Transfer Size",
     "6.4.2.1.7", Severity::Error, "\"about 12 MB\" is not a number"},
    {"units of measure without a range domain",
     "\t\t\tAttribute_Measurement_Frequency: As needed\r\n\t\tAttribute:\r\n\t\t\tAttribute_Label: LANES",
     "\t\t\tAttribute_Units_of_Measure: meters\r\n\t\t\tAttribute_Measurement_Frequency: As "
     "needed\r\n\t\tAttribute:\r\n\t\t\tAttribute_Label: LANES",
     "Entity and Attribute Information/Detailed Description/Detailed Description 1/Attribute/Attribute 1/Attribute "
     "Units of Measure",
     "5.1.2.5", Severity::Warning,
     "Attribute Units of Measure describes the values of a range domain, which this attribute does not have; the "
     "XML encoding has no place for it here"},
    {"closed list", "Progress: Complete", "Progress: Finished", "Identification/Status/Progress", "1.4.1",
     Severity::Warning, "\"Finished\" is not one of the standard's values \"Complete\", \"In work\", \"Planned\""},
};

} // namespace tarnwick::testing
