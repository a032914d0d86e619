// Elements that the standard repeats and that real records repeat: each
// occurrence is a record of its own, read, saved and built in file order.
//
// Which elements repeat was found by comparing the element classes with the
// maxOccurs of the 1998 schema modules (a choice repeated as a whole counts
// for each of its elements). Held once before and now records: the contact's
// Contact_Address, Contact_Voice_Telephone, Contact_TDD/TTY_Telephone,
// Contact_Facsimile_Telephone and Contact_Electronic_Mail_Address, and the
// data set's Cross_Reference. A Digital_Transfer_Option holds one online or
// one offline option, so a file that names both in one starts the next
// transfer option with the second. Every other repeated element of the
// schema (originators, online links, browse graphics, G-polygons and their
// rings, keyword groups and keywords, accuracy assessments, sources,
// process steps and their citation abbreviations, SDTS and VPF terms,
// planar systems, vertical resolutions, detailed and overview descriptions,
// attributes, domain values, enumerated domains, dates of attribute values,
// detail citations, distributions, order processes, digital forms, transfer
// options, computer contacts, network resource names, dialup telephones and
// file names, recording densities and formats, single dates, address lines)
// was a record list or memo already; the standard parallels stay two, as
// the schema allows no more. Metadata_Extensions, which the 1994 standard
// does not know, is kept as unknown content.
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

std::string lines(const std::vector<std::string> &text)
{
    std::string joined;
    for (const auto &line : text)
        joined += line + "\r\n";
    return joined;
}

struct Written {
    std::string saved;
    std::string built;
};

Written readAndWrite(const std::string &text)
{
    Project project;
    project.ReadText(text);
    StringTextWriter saved;
    project.writeProject(saved);
    StringTextWriter built;
    project.writeMetadata(built);
    return {saved.text(), built.text()};
}

const std::vector<std::string> twoAddresses{
    "\t\t\tContact_Address:",
    "\t\t\t\tAddress_Type: mailing",
    "\t\t\t\tAddress: PO Box 25046",
    "\t\t\t\tCity: Rolla",
    "\t\t\t\tState_or_Province: MO",
    "\t\t\t\tPostal_Code: 65401",
    "\t\t\tContact_Address:",
    "\t\t\t\tAddress_Type: physical",
    "\t\t\t\tAddress: 1400 Independence Road",
    "\t\t\t\tCity: Lakewood",
    "\t\t\t\tState_or_Province: CO",
    "\t\t\t\tPostal_Code: 80225",
};
const std::vector<std::string> twoVoiceNumbers{"\t\t\tContact_Voice_Telephone: 573 308-3500",
                                               "\t\t\tContact_Voice_Telephone: 303 202-4200"};
const std::vector<std::string> twoTddNumbers{"\t\t\tContact_TDD/TTY_Telephone: 303 202-4100",
                                             "\t\t\tContact_TDD/TTY_Telephone: 303 202-4101"};
const std::vector<std::string> twoFaxNumbers{"\t\t\tContact_Facsimile_Telephone: 303 202-4219",
                                             "\t\t\tContact_Facsimile_Telephone: 303 202-4229"};
const std::vector<std::string> twoMailAddresses{"\t\t\tContact_Electronic_Mail_Address: maps@usgs.example",
                                                "\t\t\tContact_Electronic_Mail_Address: help@usgs.example"};

// A complete metadata reference section whose contact repeats every element
// that may repeat, so that the build writes it too.
std::string metadataReferenceWithRepeatedContact()
{
    std::vector<std::string> text{"Metadata_Reference_Information:", "\tMetadata_Date: 20180906",
                                  "\tMetadata_Contact:", "\t\tContact_Information:",
                                  "\t\t\tContact_Organization_Primary:",
                                  "\t\t\t\tContact_Organization: U.S. Geological Survey"};
    for (const auto *block : {&twoAddresses, &twoVoiceNumbers, &twoTddNumbers, &twoFaxNumbers, &twoMailAddresses})
        text.insert(text.end(), block->begin(), block->end());
    text.insert(text.end(), {"\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata",
                             "\tMetadata_Standard_Version: FGDC-STD-001-1998"});
    return lines(text);
}

TEST(RepeatedElements, EachContactElementKeepsBothRecordsInSaveAndBuild)
{
    const auto written = readAndWrite(metadataReferenceWithRepeatedContact());
    const std::vector<std::pair<const char *, const std::vector<std::string> *>> blocks{
        {"Contact_Address", &twoAddresses},
        {"Contact_Voice_Telephone", &twoVoiceNumbers},
        {"Contact_TDD/TTY_Telephone", &twoTddNumbers},
        {"Contact_Facsimile_Telephone", &twoFaxNumbers},
        {"Contact_Electronic_Mail_Address", &twoMailAddresses},
    };
    for (const auto &[element, block] : blocks) {
        EXPECT_NE(written.saved.find(lines(*block)), std::string::npos) << element << " in the project file";
        EXPECT_NE(written.built.find(lines(*block)), std::string::npos) << element << " in the metadata file";
    }
    EXPECT_EQ(readAndWrite(written.saved).saved, written.saved);
    EXPECT_EQ(readAndWrite(written.built).built, written.built);
}

TEST(RepeatedElements, EachCrossReferenceAndTransferOptionIsARecord)
{
    const std::vector<std::string> crossReferences{
        "\tCross_Reference:",
        "\t\tCitation_Information:",
        "\t\t\tOriginator: U.S. Geological Survey",
        "\t\t\tPublication_Date: 1997",
        "\t\t\tTitle: Stream flows of the Delaware",
        "\tCross_Reference:",
        "\t\tCitation_Information:",
        "\t\t\tOriginator: U.S. Geological Survey",
        "\t\t\tPublication_Date: 2005",
        "\t\t\tTitle: Hydropeaking on the Delaware",
    };
    const std::vector<std::string> bothOptions{
        "\t\t\tDigital_Transfer_Option:",
        "\t\t\t\tOnline_Option:",
        "\t\t\t\t\tComputer_Contact_Information:",
        "\t\t\t\t\t\tNetwork_Address:",
        "\t\t\t\t\t\t\tNetwork_Resource_Name: http://www2.census.gov/geo/tiger",
        "\t\t\t\tOffline_Option:",
        "\t\t\t\t\tOffline_Media: DVD-ROM",
        "\t\t\t\t\tRecording_Format: ISO 9660",
    };
    std::vector<std::string> text{"Identification_Information:"};
    text.insert(text.end(), crossReferences.begin(), crossReferences.end());
    text.insert(text.end(), {"Distribution_Information:", "\tStandard_Order_Process:", "\t\tDigital_Form:"});
    text.insert(text.end(), bothOptions.begin(), bothOptions.end());
    const auto written = readAndWrite(lines(text));

    for (const auto *title : {"\t\t\tTitle: Stream flows of the Delaware\r\n", "\t\t\tTitle: Hydropeaking on the Delaware\r\n"})
        EXPECT_NE(written.saved.find(title), std::string::npos) << title;
    EXPECT_EQ(written.saved.find("Stream flows of the DelawareHydropeaking"), std::string::npos);
    const auto online = written.saved.find("\t\t\t\t\t\t\tNetwork_Resource_Name: http://www2.census.gov/geo/tiger\r\n");
    const auto offline = written.saved.find("\t\t\t\tOffline_Option:\r\n\t\t\t\t\tOffline_Media: DVD-ROM\r\n");
    ASSERT_NE(online, std::string::npos);
    ASSERT_NE(offline, std::string::npos);
    ASSERT_LT(online, offline);
    EXPECT_EQ(written.saved.substr(online, offline - online).find("Digital_Transfer_Option:"), std::string::npos)
        << "both options stay under the one heading they were read under";
    EXPECT_NE(written.saved.find("\t\t\t\t\tRecording_Format: ISO 9660\r\n"), std::string::npos);
    EXPECT_EQ(readAndWrite(written.saved).saved, written.saved);
}

} // namespace
} // namespace tarnwick
