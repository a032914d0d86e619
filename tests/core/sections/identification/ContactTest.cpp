/*
 * Tests the contact sheet: which combinations of contact lines leave it empty, partial or
 * complete, and what the build and project writers produce from it. ContactFillState runs once per
 * ContactCase, each case adding its lines below a Role and Contact_Information header. The case
 * name becomes the test name. The other tests check that the build keeps only the filled primary
 * alternative, that project text keeps both alternatives, and how control names map to tags.
 */
#include "SubtreeHarness.h"
#include "sections/identification/Contact.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using Contact = SubtreeHarness<TContactInfoDlg>;

// One fill state case: the test name, the lines placed under Contact_Information, and the state
// expected after reading.
struct ContactCase {
    const char *name;
    std::vector<std::string> lines;
    TFillState expected;
};

class ContactFillState : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactFillState, NeedsANameInEitherAlternativeAndTheMandatoryItems)
{
    // The lines are joined without indentation, each ending in CR LF.
    std::vector<std::string> lines{"Role:", "Contact_Information:"};
    lines.insert(lines.end(), GetParam().lines.begin(), GetParam().lines.end());
    std::string text;
    for (const auto &line : lines)
        text += line + "\r\n";
    EXPECT_EQ(Contact(text).element.FillState, GetParam().expected);
}

// An address with its required parts plus a voice phone. Together with a name they make a complete
// contact.
const std::vector<std::string> addressAndVoice{"Contact_Address:", "Address_Type: mailing address", "City: Denver",
                                               "State_or_Province: CO", "Postal_Code: 80225",
                                               "Contact_Voice_Telephone: 555-1234"};

// Takes first by value and returns it with second appended, so shared lists such as
// addressAndVoice stay unchanged.
std::vector<std::string> with(std::vector<std::string> first, const std::vector<std::string> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactFillState,
    ::testing::Values(
        ContactCase{"NameOnlyStaysEmpty", {"Contact_Person_Primary:", "Contact_Person: Smith"}, fsEmpty},
        ContactCase{"PersonPrimary", with({"Contact_Person_Primary:", "Contact_Person: Smith"}, addressAndVoice),
                    fsComplete},
        ContactCase{"OrganizationPrimary",
                    with({"Contact_Organization_Primary:", "Contact_Organization: Survey"}, addressAndVoice),
                    fsComplete},
        ContactCase{"OrganizationWithoutItsMandatoryName",
                    with({"Contact_Organization_Primary:", "Contact_Person: Smith"}, addressAndVoice), fsPartial},
        ContactCase{"NoName", addressAndVoice, fsPartial},
        ContactCase{"NameAndVoiceWithoutAddress",
                    {"Contact_Person_Primary:", "Contact_Person: Smith", "Contact_Voice_Telephone: 555-1234"},
                    fsPartial},
        ContactCase{"AddressTypeAloneIsPartial", {"Contact_Address:", "Address_Type: mailing address"},
                    fsPartial}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Contact, BuildWritesOnlyTheFilledAlternative)
{
    // Both primary headers are present, but only the person one holds an item. The build drops the
    // empty organization header.
    Contact contact(crlf({"Role:", "Contact_Information:", "Contact_Person_Primary:", "Contact_Person: Smith",
                          "Contact_Organization_Primary:", "Contact_Address:",
                          "Address_Type: mailing and physical address", "City: Denver", "State_or_Province: CO",
                          "Postal_Code: 80225", "Contact_Voice_Telephone: 555-1234"}));
    EXPECT_EQ(contact.build(), crlf({"Test_Information:", "\tRole:", "\t\tContact_Information:",
                                     "\t\t\tContact_Person_Primary:", "\t\t\t\tContact_Person: Smith",
                                     "\t\t\tContact_Address:", "\t\t\t\tAddress_Type: mailing and physical address",
                                     "\t\t\t\tCity: Denver", "\t\t\t\tState_or_Province: CO",
                                     "\t\t\t\tPostal_Code: 80225", "\t\t\tContact_Voice_Telephone: 555-1234"}));
}

TEST(Contact, ProjectTextKeepsBothAlternativesAndEveryItemInOrder)
{
    // Each primary holds both a person and an organization item, and Address is a multi-line value
    // indented one level deeper.
    const auto text = crlf({
        "Test_Information:",
        "\tRole:",
        "\t\tContact_Information:",
        "\t\t\tContact_Person_Primary:",
        "\t\t\t\tContact_Person: Smith",
        "\t\t\t\tContact_Organization: Survey",
        "\t\t\tContact_Organization_Primary:",
        "\t\t\t\tContact_Organization: Office",
        "\t\t\t\tContact_Person: Jones",
        "\t\t\tContact_Position: Clerk",
        "\t\t\tContact_Address:",
        "\t\t\t\tAddress_Type: mailing address",
        "\t\t\t\tAddress:",
        "\t\t\t\t\tRoom 4",
        "\t\t\t\t\t1 Main Street",
        "\t\t\t\tCity: Denver",
        "\t\t\t\tState_or_Province: CO",
        "\t\t\t\tPostal_Code: 80225",
        "\t\t\t\tCountry: USA",
        "\t\t\tContact_Voice_Telephone: 555-1234",
        "\t\t\tContact_TDD/TTY_Telephone: 555-1235",
        "\t\t\tContact_Facsimile_Telephone: 555-1236",
        "\t\t\tContact_Electronic_Mail_Address: office@example.org",
        "\t\t\tHours_of_Service: 8-17",
        "\t\t\tContact_Instructions: Call first.",
    });
    // The text must come out of rewritten unchanged, with every item and both alternatives in the
    // order they were read.
    EXPECT_EQ(rewritten<TContactInfoDlg>(text), text);
}

TEST(Contact, SheetFindsItsControlsByName)
{
    TContactInfoDlg contact;
    EXPECT_EQ(contact.FormClass, "TFrmPtContact");
    // Pairs of control name and tag. The phone grids are lists and carry an empty tag.
    const std::vector<std::pair<std::string, std::string>> bindings{
        {"EdtPerPer", "Contact_Person"},    {"EdtOrgOrg", "Contact_Organization"},
        {"EdtAddrType", "Address_Type"},    {"MemAddr", "Address"},
        {"CtrlGridPhVoice", ""},            {"CtrlGridPhFax", ""},
        {"MemInstContactInst", "Contact_Instructions"},
    };
    for (const auto &[control, tag] : bindings) {
        auto *element = contact.FindByName(control);
        ASSERT_NE(element, nullptr) << control;
        EXPECT_EQ(element->TagName, tag) << control;
    }
    // The person and organization controls sit under the first and second children, which are the
    // two primary alternatives.
    EXPECT_EQ(contact.FindByName("EdtPerPer")->Parent(), contact.Children.Items(0));
    EXPECT_EQ(contact.FindByName("EdtOrgOrg")->Parent(), contact.Children.Items(1));
}

} // namespace
} // namespace tarnwick
