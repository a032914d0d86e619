/*
 * This header builds a fixture group with two top sections, filling only the reference section.
 * That section gets dated, standard and constraint values, spread over untagged dialog sections.
 * Its contact and security subtrees hold only empty mandatory items. Passing `filled` as false
 * leaves every value empty. The constructor ends by updating the fill state of each top section,
 * so the tests can write the result straight away.
 */
#pragma once

#include "ElementBuilders.h"

namespace tarnwick::testing {

// A metadata reference section built from generic classes with the
// standard's tags: dialog sections without tags group the items, the contact
// subtree is left empty.
struct WorkedExample {
    TMetaDGroup sections;
    // Members are initialized in declaration order, so `sections` exists before these two calls
    // add sections to it.
    TopSection &identification = section<TopSection>(sections, "Identification_Information", Mandatory);
    TopSection &reference = section<TopSection>(sections, "Metadata_Reference_Information", Mandatory);

    // These pointers let tests change the date and the use constraints after construction. They
    // point at elements inside `reference`.
    TMetaItem *date = nullptr;
    TMetaMemoItem *useConstraints = nullptr;

    explicit WorkedExample(bool filled = true)
    {
        auto &dates = section<TMetaDlgSection>(reference.Children, "", Mandatory);
        date = &item(dates.Children, "Metadata_Date", filled ? "19970115" : "", Mandatory);
        // The optional review dates stay empty, so neither writer produces a line for them.
        item(dates.Children, "Metadata_Review_Date");
        item(dates.Children, "Metadata_Future_Review_Date");

        auto &contact = section(reference.Children, "Metadata_Contact", Mandatory);
        auto &contactSheet = section<TMetaDlgSection>(contact.Children, "", Mandatory);
        item(contactSheet.Children, "Contact_Person", "", Mandatory);
        item(contactSheet.Children, "Contact_Voice_Telephone", "", Mandatory);

        auto &standard = section<TMetaDlgSection>(reference.Children, "", Mandatory);
        item(standard.Children, "Metadata_Standard_Name",
             filled ? "FGDC Content Standards for Digital Geospatial Metadata" : "", Mandatory);
        item(standard.Children, "Metadata_Standard_Version", filled ? "19940608" : "", Mandatory);

        auto &convention = section<TMetaDlgSection>(reference.Children, "");
        item(convention.Children, "Metadata_Time_Convention");

        auto &access = section<TMetaDlgSection>(reference.Children, "");
        // The memo is created with no lines and filled afterwards, so an unfilled example leaves
        // it empty.
        memo(access.Children, "Metadata_Access_Constraints", {}, Mandatory).Lines =
            filled ? std::vector<std::string>{"None"} : std::vector<std::string>{};
        auto &use = section<TMetaDlgSection>(reference.Children, "");
        useConstraints = &memo(use.Children, "Metadata_Use_Constraints", {}, Mandatory);
        if (filled)
            useConstraints->Lines = {"Not for navigation.", "Cite the source."};

        auto &security = section<TMetaDlgSection>(reference.Children, "");
        auto &securityInformation = section(security.Children, "Metadata_Security_Information", Mandatory);
        item(securityInformation.Children, "Metadata_Security_Classification_System", "", Mandatory);
        item(securityInformation.Children, "Metadata_Security_Classification", "", Mandatory);
        item(securityInformation.Children, "Metadata_Security_Handling_Description", "", Mandatory);

        // Fill state is updated only after every child exists, and it is done for both top
        // sections.
        for (const auto &top : sections)
            top->UpdateFillState();
    }
};

} // namespace tarnwick::testing
