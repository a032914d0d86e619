/*
 * Checks export and import of XML against each other. A complete record must export to XML that
 * the schema validator accepts, begins with the UTF-8 declaration and is indented by two blanks,
 * and that imports back to the same text with no warning. Each encoding case pairs a text form
 * with the XML fragment export must write for it, and with the XML that import must read back into
 * the same text, wrapped in the elements its within path names. The last tests keep lines and
 * elements the element tree has no place for in their section, and write them back there.
 */
#include "XmlTestSupport.h"
#include "model/MetaSection.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace tarnwick {
namespace {

using namespace testing;

// Opens a text-form record from a temporary file and returns the project's text, so expected text
// goes through the same reader and writer as the imported text it is compared with.
std::string textOfRecord(const std::string &text)
{
    TemporaryFolder folder;
    Project project;
    EXPECT_TRUE(project.Open(folder.write("record.met", text)));
    return projectText(project);
}

TEST(XmlRoundTrip, CompleteRecordValidatesAndReadsBackToTheSameText)
{
    Project original;
    ASSERT_TRUE(original.Open(xmlTestData("complete-record.met").string()));
    const auto xml = exportedXml(original);
    // An empty string means the validator found no errors.
    EXPECT_EQ(SchemaValidator::instance().errorsOf(xml), "");
    // The declaration and its newline are exactly 39 characters.
    EXPECT_EQ(xml.substr(0, 39), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    EXPECT_NE(xml.find("\n  <idinfo>\n    <citation>\n"), std::string::npos) << "indented by two blanks";

    TemporaryFolder folder;
    Project imported;
    // The export itself is imported, not the file the record came from.
    const auto result = imported.ImportXml(folder.write("record.xml", xml));
    ASSERT_TRUE(result) << result.reason;
    // An empty warning: nothing of the complete record was dropped or altered on the way in.
    EXPECT_EQ(result.warning, "");
    // The text of the imported project must equal the text of the record opened at the start.
    EXPECT_EQ(projectText(imported), projectText(original));
}

// One difference between the text form and the XML encoding: the text, the
// XML that export writes for it and the elements that hold that XML, and,
// where they differ, the XML that import reads into the same text and the
// text that import makes of the XML.
struct EncodingCase {
    // Also the suffix of the generated test name.
    const char *name;
    // A text-form record; it is opened for the export check and is also the text import must give
    // unless importedText is set.
    std::string text;
    // Slash-separated element names below <metadata> that enclose xml; empty when xml stands
    // directly under <metadata>.
    std::string within;
    // A fragment of the compacted export; also what import reads unless importedXml is set.
    std::string xml;
    // Empty means import reads xml.
    std::string importedXml = {};
    // Empty means import must give text.
    std::string importedText = {};
};

// In "OlderGRingStringReadsAsPoints" the string gives longitude then latitude, so "-122 45.6"
// becomes the point at latitude 45.6, irregular blanks and a trailing newline included. In
// "AddressLinesAreAddressElements" importedXml adds the organisation the text holds, since xml
// covers only the address. "ClosedListsInTheSchemasSpellingAndTheSheetsOnImport" exports "Local
// time" as "local time" and must import back as "Local time".
const EncodingCase encodingCases[] = {
    {"SecurityItemsInTheSchemasOrder",
     "Identification_Information:\r\n\tSecurity_Information:\r\n\t\tSecurity_Handling_Description: Open to all\r\n"
     "\t\tSecurity_Classification: Unclassified\r\n\t\tSecurity_Classification_System: None\r\n",
     "idinfo",
     "<secinfo><secsys>None</secsys><secclass>Unclassified</secclass><sechandl>Open to all</sechandl></secinfo>"},
    {"MetadataSecurityItemsInTheSchemasOrder",
     "Metadata_Reference_Information:\r\n\tMetadata_Security_Information:\r\n"
     "\t\tMetadata_Security_Handling_Description: Public\r\n\t\tMetadata_Security_Classification: Unclassified\r\n"
     "\t\tMetadata_Security_Classification_System: None\r\n",
     "metainfo",
     "<metsi><metscs>None</metscs><metsc>Unclassified</metsc><metshd>Public</metshd></metsi>"},
    {"GRingPointsHoldLatitudeAndLongitude",
     "Identification_Information:\r\n\tSpatial_Domain:\r\n\t\tData_Set_G-Polygon:\r\n"
     "\t\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n\t\t\t\tG-Ring_Latitude: 45.5\r\n\t\t\t\tG-Ring_Longitude: -122.25\r\n"
     "\t\t\t\tG-Ring_Latitude: 46\r\n\t\t\t\tG-Ring_Longitude: -122.25\r\n\t\t\t\tG-Ring_Latitude: 46\r\n"
     "\t\t\t\tG-Ring_Longitude: -121.5\r\n\t\t\t\tG-Ring_Latitude: 45.5\r\n\t\t\t\tG-Ring_Longitude: -122.25\r\n",
     "idinfo/spdom/dsgpoly",
     "<dsgpolyo><grngpoin><gringlat>45.5</gringlat><gringlon>-122.25</gringlon></grngpoin>"
     "<grngpoin><gringlat>46</gringlat><gringlon>-122.25</gringlon></grngpoin>"
     "<grngpoin><gringlat>46</gringlat><gringlon>-121.5</gringlon></grngpoin>"
     "<grngpoin><gringlat>45.5</gringlat><gringlon>-122.25</gringlon></grngpoin></dsgpolyo>"},
    {"OlderGRingStringReadsAsPoints",
     "Identification_Information:\r\n\tSpatial_Domain:\r\n\t\tData_Set_G-Polygon:\r\n"
     "\t\t\tData_Set_G-Polygon_Exclusion_G-Ring:\r\n\t\t\t\tG-Ring_Latitude: 45.6\r\n\t\t\t\tG-Ring_Longitude: -122\r\n"
     "\t\t\t\tG-Ring_Latitude: 45.7\r\n\t\t\t\tG-Ring_Longitude: -122\r\n",
     "idinfo/spdom/dsgpoly",
     "<dsgpolyx><grngpoin><gringlat>45.6</gringlat><gringlon>-122</gringlon></grngpoin>"
     "<grngpoin><gringlat>45.7</gringlat><gringlon>-122</gringlon></grngpoin></dsgpolyx>",
     "<dsgpolyx><gring>-122 45.6, -122  45.7\n</gring></dsgpolyx>"},
    {"UnitsOfARangeDomainStandInsideIt",
     "Entity_and_Attribute_Information:\r\n\tDetailed_Description:\r\n\t\tAttribute:\r\n\t\t\tAttribute_Label: LANES\r\n"
     "\t\t\tAttribute_Domain_Values:\r\n\t\t\t\tRange_Domain:\r\n\t\t\t\t\tRange_Domain_Minimum: 1\r\n"
     "\t\t\t\t\tRange_Domain_Maximum: 8\r\n\t\t\tAttribute_Units_of_Measure: lanes\r\n"
     "\t\t\tAttribute_Measurement_Resolution: 1\r\n\t\t\tBeginning_Date_of_Attribute_Values: 19950101\r\n",
     "eainfo/detailed",
     "<attr><attrlabl>LANES</attrlabl><attrdomv><rdom><rdommin>1</rdommin><rdommax>8</rdommax>"
     "<attrunit>lanes</attrunit><attrmres>1</attrmres></rdom></attrdomv><begdatea>19950101</begdatea></attr>"},
    {"UnitsWithoutARangeDomainKeepTheir1994Place",
     "Entity_and_Attribute_Information:\r\n\tDetailed_Description:\r\n\t\tAttribute:\r\n\t\t\tAttribute_Label: CLASS\r\n"
     "\t\t\tAttribute_Domain_Values:\r\n\t\t\t\tCodeset_Domain:\r\n\t\t\t\t\tCodeset_Name: FIPS\r\n"
     "\t\t\t\t\tCodeset_Source: NIST\r\n\t\t\tAttribute_Units_of_Measure: none\r\n",
     "eainfo/detailed",
     "<attr><attrlabl>CLASS</attrlabl><attrdomv><codesetd><codesetn>FIPS</codesetn><codesets>NIST</codesets>"
     "</codesetd></attrdomv><attrunit>none</attrunit></attr>"},
    {"MemoLinesAreOneTextWithLineEnds",
     "Identification_Information:\r\n\tDescription:\r\n\t\tAbstract:\r\n\t\t\tRivers of the basin.\r\n\t\t\t\r\n"
     "\t\t\tLakes follow.\r\n\t\tPurpose: Planning\r\n",
     "idinfo",
     "<descript><abstract>Rivers of the basin.\n\nLakes follow.</abstract><purpose>Planning</purpose></descript>"},
    // The standard repeats Address once per line; a record may also give one
    // Address whose text holds several lines. Each comes back as it was given.
    {"AddressLinesAreAddressElements",
     "Identification_Information:\r\n\tPoint_of_Contact:\r\n\t\tContact_Information:\r\n"
     "\t\t\tContact_Organization_Primary:\r\n\t\t\t\tContact_Organization: Tarn Basin Commission\r\n"
     "\t\t\tContact_Address:\r\n\t\t\t\tAddress_Type: mailing address\r\n\t\t\t\tAddress: 12 Mill Street\r\n"
     "\t\t\t\tAddress: Box 7\r\n\t\t\t\tCity: Tarnwick\r\n",
     "idinfo/ptcontac/cntinfo",
     "<cntaddr><addrtype>mailing address</addrtype><address>12 Mill Street</address><address>Box 7</address>"
     "<city>Tarnwick</city></cntaddr>",
     "<cntorgp><cntorg>Tarn Basin Commission</cntorg></cntorgp><cntaddr><addrtype>mailing address</addrtype>"
     "<address>12 Mill Street</address><address>Box 7</address><city>Tarnwick</city></cntaddr>"},
    {"AnAddressOfSeveralLinesIsOneElement",
     "Identification_Information:\r\n\tPoint_of_Contact:\r\n\t\tContact_Information:\r\n"
     "\t\t\tContact_Address:\r\n\t\t\t\tAddress:\r\n\t\t\t\t\t12 Mill Street\r\n\t\t\t\t\tBox 7\r\n"
     "\t\t\t\tAddress: Tarnwick Hall\r\n",
     "idinfo/ptcontac/cntinfo",
     "<cntaddr><address>12 Mill Street\nBox 7</address><address>Tarnwick Hall</address></cntaddr>"},
    {"RepeatedRecordsAndKeywordThesauri",
     "Identification_Information:\r\n\tKeywords:\r\n\t\tTheme:\r\n\t\t\tTheme_Keyword_Thesaurus: None\r\n"
     "\t\t\tTheme_Keyword: rivers\r\n\t\t\tTheme_Keyword: lakes\r\n\t\tTheme:\r\n"
     "\t\t\tTheme_Keyword_Thesaurus: ISO 19115 Topic Category\r\n\t\t\tTheme_Keyword: inlandWaters\r\n",
     "idinfo",
     "<keywords><theme><themekt>None</themekt><themekey>rivers</themekey><themekey>lakes</themekey></theme>"
     "<theme><themekt>ISO 19115 Topic Category</themekt><themekey>inlandWaters</themekey></theme></keywords>"},
    {"EachDistributorIsASectionOfItsOwn",
     "Distribution_Information:\r\n\tDistributor:\r\n\t\tContact_Information:\r\n"
     "\t\t\tContact_Organization_Primary:\r\n\t\t\t\tContact_Organization: Map Library\r\n"
     "\tDistribution_Liability: None\r\nDistribution_Information:\r\n\tDistributor:\r\n\t\tContact_Information:\r\n"
     "\t\t\tContact_Organization_Primary:\r\n\t\t\t\tContact_Organization: Survey Office\r\n"
     "\tDistribution_Liability: As is\r\n",
     "",
     "<distinfo><distrib><cntinfo><cntorgp><cntorg>Map Library</cntorg></cntorgp></cntinfo></distrib>"
     "<distliab>None</distliab></distinfo><distinfo><distrib><cntinfo><cntorgp><cntorg>Survey Office</cntorg>"
     "</cntorgp></cntinfo></distrib><distliab>As is</distliab></distinfo>"},
    {"OnlyTheChosenProjectionIsWritten",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tMap_Projection:\r\n\t\t\t\tMap_Projection_Name: Mercator\r\n\t\t\t\tMercator:\r\n"
     "\t\t\t\t\tStandard_Parallel: 0\r\n\t\t\t\t\tLongitude_of_Central_Meridian: 0\r\n",
     "spref/horizsys",
     "<planar><mapproj><mapprojn>Mercator</mapprojn><mercator><stdparll>0</stdparll><longcm>0</longcm>"
     "</mercator></mapproj></planar>"},
    {"TagsSpelledOtherwiseIn1994",
     "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n\t\tPlanar:\r\n"
     "\t\t\tGrid_Coordinate_System:\r\n\t\t\t\tGrid_Coordinate_System_Name: Universal Polar Stereographic\r\n"
     "\t\t\t\tUniversal_Polar_Stereographic:\r\n\t\t\t\t\tUPS_Zone_Identifier: Z\r\n"
     "\t\t\t\t\tPolar_Stereographic:\r\n\t\t\t\t\t\tStraight-Vertical_Longitude_from_Pole: 0\r\n",
     "spref/horizsys/planar",
     "<gridsys><gridsysn>Universal Polar Stereographic</gridsysn><ups><upszone>Z</upszone><polarst>"
     "<svlong>0</svlong></polarst></ups></gridsys>"},
    {"ClosedListsInTheSchemasSpellingAndTheSheetsOnImport",
     "Metadata_Reference_Information:\r\n\tMetadata_Time_Convention: Local time\r\n",
     "metainfo",
     "<mettc>local time</mettc>"},
};

class XmlEncoding : public ::testing::TestWithParam<EncodingCase> {};

// Opens the text form and checks that the compacted export contains the fragment.
TEST_P(XmlEncoding, ExportWritesTheSchemasForm)
{
    const auto &encoding = GetParam();
    TemporaryFolder folder;
    Project project;
    ASSERT_TRUE(project.Open(folder.write("record.met", encoding.text)));
    const auto xml = compact(exportedXml(project));
    EXPECT_NE(xml.find(encoding.xml), std::string::npos) << xml;
}

TEST_P(XmlEncoding, ImportReadsTheSchemasFormIntoTheText)
{
    const auto &encoding = GetParam();
    // The record is wrapped from the innermost name outward: for "idinfo/spdom/dsgpoly" it gets
    // dsgpoly, then spdom, then idinfo, giving
    // <idinfo><spdom><dsgpoly>…</dsgpoly></spdom></idinfo>.
    auto record = encoding.importedXml.empty() ? encoding.xml : encoding.importedXml;
    std::string_view within = encoding.within;
    while (!within.empty()) {
        const auto slash = within.find_last_of('/');
        const auto name = std::string(slash == std::string_view::npos ? within : within.substr(slash + 1));
        record = "<" + name + ">" + record + "</" + name + ">";
        // With no slash left, the whole remaining name was just used and within becomes empty,
        // ending the loop.
        within = within.substr(0, slash == std::string_view::npos ? 0 : slash);
    }
    TemporaryFolder folder;
    Project project;
    const auto result = importRecord(project, folder, "<metadata>" + record + "</metadata>");
    ASSERT_TRUE(result) << result.reason;
    // The expected side is the case's text opened as a text file, so both sides pass through the
    // same text writer.
    EXPECT_EQ(projectText(project), textOfRecord(encoding.importedText.empty() ? encoding.text : encoding.importedText));
}

INSTANTIATE_TEST_SUITE_P(Differences, XmlEncoding, ::testing::ValuesIn(encodingCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick

namespace tarnwick {
namespace {

using namespace testing;

// In this case each depth-0 line becomes an element after metd, in order. A line ending in ":"
// holds the deeper lines as child elements. Metadata_Extensions, Online_Linkage and Profile_Name
// are written as metextns, onlink and metprof, Esri and ModDate keep their names as tags, and
// "Vendor note", which holds a blank, is written as <element tag="Vendor note">.
TEST(XmlUnknownContent, LinesNoElementTookAreWrittenBackInTheirSection)
{
    TemporaryFolder folder;
    Project project;
    ASSERT_TRUE(project.Open(folder.write("record.met", "Metadata_Reference_Information:\r\n"
                                                        "\tMetadata_Date: 19970402\r\n")));
    // The cast and the expected <metainfo> rely on Items(6) being the
    // Metadata_Reference_Information section of the tree.
    auto &metadataReference = static_cast<TMetaSection &>(*project.Sections().Items(6));
    metadataReference.Unknown = {{0, "Metadata_Extensions:"},
                                 {1, "Online_Linkage: http://example.org/profile"},
                                 {1, "Profile_Name: Biological Data Profile"},
                                 {0, "Esri:"},
                                 {1, "ModDate: 20200101"},
                                 {0, "Vendor note: kept as read"}};
    const auto xml = compact(exportedXml(project));
    EXPECT_NE(xml.find("<metainfo><metd>19970402</metd><metextns><onlink>http://example.org/profile</onlink>"
                       "<metprof>Biological Data Profile</metprof></metextns><Esri><ModDate>20200101</ModDate>"
                       "</Esri><element tag=\"Vendor note\">kept as read</element></metainfo>"),
              std::string::npos)
        << xml;
}

TEST(XmlUnknownContent, ElementsTheTreeHasNoPlaceForStayInTheSectionTheyStoodUnder)
{
    TemporaryFolder folder;
    Project project;
    const auto result = importRecord(
        project, folder,
        "<metadata><idinfo><descript><abstract>Brant</abstract><purpose>Counts</purpose></descript>"
        "<taxonomy><keywtax><taxonkt>None</taxonkt><taxonkey>Branta bernicla</taxonkey></keywtax></taxonomy>"
        "</idinfo><metainfo><metd>19970402</metd><element tag=\"Vendor note\">kept</element>"
        "<metextns><onlink>http://example.org/profile</onlink><metprof>Biological Data Profile</metprof></metextns>"
        "</metainfo></metadata>");
    ASSERT_TRUE(result) << result.reason;
    // 8 counts lines of the text form: 4 for taxonomy (taxonomy, keywtax and two values), 1 for
    // Vendor note and 3 for Metadata_Extensions and its two values.
    EXPECT_EQ(result.warning, "8 lines of elements that the program does not edit were kept as they were read: "
                              "taxonomy, Vendor note, Metadata_Extensions");

    const auto &identification = static_cast<const TMetaSection &>(*project.Sections().Items(0));
    // Tags with no standard entry stay as they were read, one line per element with its depth
    // below the section.
    EXPECT_EQ(identification.Unknown,
              (UnknownContent{{0, "taxonomy:"}, {1, "keywtax:"}, {2, "taxonkt: None"}, {2, "taxonkey: Branta bernicla"}}));
    const auto &metadataReference = static_cast<const TMetaSection &>(*project.Sections().Items(6));
    // A generic <element> keeps its tag attribute as its name, and the extension elements take the
    // long names the text form uses.
    EXPECT_EQ(metadataReference.Unknown, (UnknownContent{{0, "Vendor note: kept"},
                                                         {0, "Metadata_Extensions:"},
                                                         {1, "Online_Linkage: http://example.org/profile"},
                                                         {1, "Profile_Name: Biological Data Profile"}}));

    // Export writes the kept lines after the section's known elements, in the order read: taxonomy
    // after descript, and metextns after the vendor note.
    const auto xml = compact(exportedXml(project));
    EXPECT_NE(xml.find("</descript><taxonomy><keywtax><taxonkt>None</taxonkt><taxonkey>Branta bernicla</taxonkey>"
                       "</keywtax></taxonomy></idinfo>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<metd>19970402</metd><element tag=\"Vendor note\">kept</element><metextns><onlink>"
                       "http://example.org/profile</onlink><metprof>Biological Data Profile</metprof></metextns>"),
              std::string::npos)
        << xml;
}

// Elements of other tools between the sections, as some catalogues write
// them, stay between the sections: kept with the section before them, they
// are written after it, never inside it.
TEST(XmlUnknownContent, ElementsBesideTheSectionsStayBesideThem)
{
    // Source stands before the first section and Esri between idinfo and metainfo; export puts
    // both between idinfo and metainfo.
    TemporaryFolder folder;
    Project project;
    const auto result = importRecord(
        project, folder,
        "<metadata><Source>catalogue</Source><idinfo><descript><abstract>Brant</abstract></descript>"
        "<taxonomy><keywtax><taxonkt>None</taxonkt></keywtax></taxonomy></idinfo>"
        "<Esri><ModDate>20200101</ModDate></Esri><metainfo><metd>19970402</metd></metainfo></metadata>");
    ASSERT_TRUE(result) << result.reason;

    const auto xml = compact(exportedXml(project));
    EXPECT_NE(xml.find("<taxonomy><keywtax><taxonkt>None</taxonkt></keywtax></taxonomy></idinfo>"
                       "<Source>catalogue</Source><Esri><ModDate>20200101</ModDate></Esri><metainfo>"),
              std::string::npos)
        << xml;

    // Saving to a project file and reopening must keep the elements beside the sections exactly
    // where export put them.
    const auto saved = folder.path("saved.vnp");
    ASSERT_TRUE(project.SaveCopy(saved));
    Project reopened;
    ASSERT_TRUE(reopened.Open(saved));
    EXPECT_EQ(compact(exportedXml(reopened)), xml);
}

} // namespace
} // namespace tarnwick
