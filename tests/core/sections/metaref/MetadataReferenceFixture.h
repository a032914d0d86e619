/*
 * The two constants differ only in the empty Contact_Person_Primary header line. The project text
 * keeps it, while the build text drops it because the contact is given through the organization
 * branch.
 */
#pragma once

// A complete metadata reference section: dates, an organization-primary
// contact, the standard, the time convention, both constraints and the
// security information. The project text is what Save writes for it, the
// build text what the build and the ".MR" section file hold.

namespace tarnwick::testing {

// Reading this text and saving it again gives the same bytes. There is one TAB per level, and the
// use constraints are memo lines placed one level below their tag.
inline constexpr const char *metadataReferenceProjectText =
    "Metadata_Reference_Information:\r\n"
    "\tMetadata_Date: 19970115\r\n"
    "\tMetadata_Review_Date: 19980115\r\n"
    "\tMetadata_Future_Review_Date: 19990115\r\n"
    "\tMetadata_Contact:\r\n"
    "\t\tContact_Information:\r\n"
    "\t\t\tContact_Person_Primary:\r\n"
    "\t\t\tContact_Organization_Primary:\r\n"
    "\t\t\t\tContact_Organization: Survey Office\r\n"
    "\t\t\t\tContact_Person: J. Smith\r\n"
    "\t\t\tContact_Position: Metadata manager\r\n"
    "\t\t\tContact_Address:\r\n"
    "\t\t\t\tAddress_Type: mailing address\r\n"
    "\t\t\t\tAddress: 12 Main Street\r\n"
    "\t\t\t\tCity: Reston\r\n"
    "\t\t\t\tState_or_Province: VA\r\n"
    "\t\t\t\tPostal_Code: 22092\r\n"
    "\t\t\t\tCountry: USA\r\n"
    "\t\t\tContact_Voice_Telephone: 703 555 0100\r\n"
    "\t\t\tContact_Facsimile_Telephone: 703 555 0199\r\n"
    "\t\t\tHours_of_Service: 0800 to 1600\r\n"
    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata\r\n"
    "\tMetadata_Standard_Version: 19940608\r\n"
    "\tMetadata_Time_Convention: Local time\r\n"
    "\tMetadata_Access_Constraints: None\r\n"
    "\tMetadata_Use_Constraints:\r\n"
    "\t\tNot for navigation.\r\n"
    "\t\tCite the source.\r\n"
    "\tMetadata_Security_Information:\r\n"
    "\t\tMetadata_Security_Handling_Description: Release to the public.\r\n"
    "\t\tMetadata_Security_Classification: Unclassified\r\n"
    "\t\tMetadata_Security_Classification_System: None\r\n";

// Reading this text alone and building again also reproduces it, even without the empty person
// header.
inline constexpr const char *metadataReferenceBuildText =
    "Metadata_Reference_Information:\r\n"
    "\tMetadata_Date: 19970115\r\n"
    "\tMetadata_Review_Date: 19980115\r\n"
    "\tMetadata_Future_Review_Date: 19990115\r\n"
    "\tMetadata_Contact:\r\n"
    "\t\tContact_Information:\r\n"
    "\t\t\tContact_Organization_Primary:\r\n"
    "\t\t\t\tContact_Organization: Survey Office\r\n"
    "\t\t\t\tContact_Person: J. Smith\r\n"
    "\t\t\tContact_Position: Metadata manager\r\n"
    "\t\t\tContact_Address:\r\n"
    "\t\t\t\tAddress_Type: mailing address\r\n"
    "\t\t\t\tAddress: 12 Main Street\r\n"
    "\t\t\t\tCity: Reston\r\n"
    "\t\t\t\tState_or_Province: VA\r\n"
    "\t\t\t\tPostal_Code: 22092\r\n"
    "\t\t\t\tCountry: USA\r\n"
    "\t\t\tContact_Voice_Telephone: 703 555 0100\r\n"
    "\t\t\tContact_Facsimile_Telephone: 703 555 0199\r\n"
    "\t\t\tHours_of_Service: 0800 to 1600\r\n"
    "\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata\r\n"
    "\tMetadata_Standard_Version: 19940608\r\n"
    "\tMetadata_Time_Convention: Local time\r\n"
    "\tMetadata_Access_Constraints: None\r\n"
    "\tMetadata_Use_Constraints:\r\n"
    "\t\tNot for navigation.\r\n"
    "\t\tCite the source.\r\n"
    "\tMetadata_Security_Information:\r\n"
    "\t\tMetadata_Security_Handling_Description: Release to the public.\r\n"
    "\t\tMetadata_Security_Classification: Unclassified\r\n"
    "\t\tMetadata_Security_Classification_System: None\r\n";

} // namespace tarnwick::testing
