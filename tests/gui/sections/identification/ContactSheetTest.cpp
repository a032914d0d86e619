/*
 * Tests the Point of Contact sheet, which the Identification and Metadata Reference sections both
 * use. markedField finds the grid layout row of a control and checks the mandatory mark in that
 * row's column 0. The fixture reaches the stored names as two alternatives: person-primary at 0
 * and organization-primary at 1. The tests cover the priority buttons moving names between the
 * alternatives, the address type buttons, several addresses chosen through CmbAddress, and the
 * exported text.
 */
#include "controls/ControlGrid.h"
#include "sections/SectionSheetFixture.h"
#include "sheets/MandatoryMark.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const NodePath pointOfContact{"Identification", "Point of Contact"};

// The mark beside the label of a field, as the user sees it.
// Whether the field of the named control, or of the grid editor around a
// named grid, carries a shown mandatory mark.
bool markedField(QWidget &sheet, const char *editName)
{
    // A control grid sits inside an editor widget, and that parent is what the layout holds.
    QWidget *edit = &control<QWidget>(sheet, editName);
    if (qobject_cast<TControlGrid *>(edit))
        edit = edit->parentWidget();
    // The first grid layout holding the widget decides; its mark is looked for in column 0 of the
    // same row.
    for (auto *grid : sheet.findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(edit);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        auto *mark = qobject_cast<MandatoryMark *>(grid->itemAtPosition(row, 0)->widget());
        // isHidden tests an explicit hide, so the answer does not depend on whether the sheet is
        // on screen.
        return mark && !mark->isHidden();
    }
    // Throwing when no layout holds the control fails the test with the control's name.
    throw std::runtime_error(std::string("no labelled field ") + editName);
}

struct ContactSheet : SectionSheetFixture {
    TMetaSection &contact() { return static_cast<TMetaSection &>(*node(pointOfContact).Data); }
    // Returns the item at index inside child section alternative of the contact; with organization
    // priority, name(1, 0) holds the organization and name(1, 1) the person.
    TMetaItem &name(int alternative, int index)
    {
        auto &names = static_cast<TMetaSection &>(*contact().Children.Items(alternative));
        return static_cast<TMetaItem &>(*names.Children.Items(index));
    }
};

TEST_F(ContactSheet, ShowsItsPagesAndMarksThePersonAtFirst)
{
    auto &sheet = open(pointOfContact);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Point of Contact"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    ASSERT_EQ(pages.count(), 4);
    EXPECT_EQ(withoutMnemonic(pages.tabText(0)), QStringLiteral("Contact"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(3)), QStringLiteral("Instructions"));
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnPerson").isChecked());
    // The sheet starts with person priority, so the person field carries the mark and the
    // organization field does not.
    EXPECT_TRUE(markedField(sheet, "EdtPer"));
    EXPECT_FALSE(markedField(sheet, "EdtOrg"));
    click(sheet, "RBtnOrganization");
    EXPECT_FALSE(markedField(sheet, "EdtPer"));
    EXPECT_TRUE(markedField(sheet, "EdtOrg"));
    for (const char *marked : {"EdtAddrCity", "EdtAddrSt", "EdtZipCode", "CtrlGridPhVoice"})
        EXPECT_TRUE(markedField(sheet, marked)) << marked;
    for (const char *unmarked : {"EdtPosition", "EdtAddrCntry", "CtrlGridPhTdd", "CtrlGridPhFax", "CtrlGridPhEMail"})
        EXPECT_FALSE(markedField(sheet, unmarked)) << unmarked;
    // RadioButton3 is the choice for an empty address type, and the address type edit itself stays
    // hidden.
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton3").isChecked());
    EXPECT_FALSE(control<QLineEdit>(sheet, "EdtAddrType").isVisibleTo(&sheet));
}

TEST_F(ContactSheet, ANewContactClosedWithOkStaysEmptyAndOnceEditedHoldsTheShownAddressType)
{
    // OK on an untouched sheet stores no names.
    ok(open(pointOfContact));
    // The sections write their tag lines, but nothing is stored: the address
    // type shown is a proposal.
    EXPECT_THAT(projectText(), Not(HasSubstr("Contact_Person: ")));
    EXPECT_THAT(projectText(), Not(HasSubstr("Contact_Organization: ")));
    EXPECT_THAT(projectText(), HasSubstr("\t\t\tContact_Address:\r\n\tSecurity_Information:"));

    auto &sheet = open(pointOfContact);
    typeInto(control<QLineEdit>(sheet, "EdtAddrCity"), QStringLiteral("Reston"));
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("\t\t\tContact_Address:\r\n"
                                         "\t\t\t\tAddress_Type: mailing and physical address\r\n"
                                         "\t\t\t\tCity: Reston\r\n"));
    // A city alone does not complete the contact.
    EXPECT_NE(contact().FillState, fsComplete);
}

TEST_F(ContactSheet, APersonWithPhoneAndAddressCompletesTheContact)
{
    auto &sheet = open(pointOfContact);
    typeInto(control<QLineEdit>(sheet, "EdtPer"), QStringLiteral("Ann Lee"));
    typeInto(control<QLineEdit>(sheet, "EdtAddrCity"), QStringLiteral("Reston"));
    typeInto(control<QLineEdit>(sheet, "EdtAddrSt"), QStringLiteral("VA"));
    typeInto(control<QLineEdit>(sheet, "EdtZipCode"), QStringLiteral("20192"));
    typeIntoCell(control<TControlGrid>(sheet, "CtrlGridPhVoice"), 0, 0, QStringLiteral("703 555 0100"));
    ok(sheet);

    EXPECT_EQ(node(pointOfContact).OverlayIndex, NodeOverlay::Complete);
    EXPECT_THAT(metadataText(), HasSubstr("\t\tContact_Information:\r\n"
                                          "\t\t\tContact_Person_Primary:\r\n"
                                          "\t\t\t\tContact_Person: Ann Lee\r\n"
                                          "\t\t\tContact_Address:\r\n"
                                          "\t\t\t\tAddress_Type: mailing and physical address\r\n"
                                          "\t\t\t\tCity: Reston\r\n"
                                          "\t\t\t\tState_or_Province: VA\r\n"
                                          "\t\t\t\tPostal_Code: 20192\r\n"
                                          "\t\t\tContact_Voice_Telephone: 703 555 0100\r\n"));
}

TEST_F(ContactSheet, SwitchingThePriorityMovesTheNames)
{
    auto &sheet = open(pointOfContact);
    click(sheet, "RBtnOrganization");
    typeInto(control<QLineEdit>(sheet, "EdtOrg"), QStringLiteral("Survey Office"));
    typeInto(control<QLineEdit>(sheet, "EdtPer"), QStringLiteral("Ann Lee"));
    click(sheet, "BtnApply");
    // With organization priority both names go under alternative 1, organization first;
    // alternative 0 stays empty.
    EXPECT_EQ(name(1, 0).Value, "Survey Office");
    EXPECT_EQ(name(1, 1).Value, "Ann Lee");
    EXPECT_EQ(name(0, 0).Value, "");

    // Switching to person moves both names to alternative 0 in swapped order and empties
    // alternative 1.
    click(sheet, "RBtnPerson");
    ok(sheet);
    EXPECT_EQ(name(0, 0).Value, "Ann Lee");
    EXPECT_EQ(name(0, 1).Value, "Survey Office");
    EXPECT_EQ(name(1, 0).Value, "");
    EXPECT_EQ(name(1, 1).Value, "");
    EXPECT_THAT(projectText(), HasSubstr("\t\t\tContact_Person_Primary:\r\n"
                                         "\t\t\t\tContact_Person: Ann Lee\r\n"
                                         "\t\t\t\tContact_Organization: Survey Office\r\n"));
    EXPECT_THAT(metadataText(), Not(HasSubstr("Contact_Organization_Primary")));
}

TEST_F(ContactSheet, OpensWithThePriorityThatHoldsTheNames)
{
    name(1, 0).Value = "Survey Office";
    // The item was set directly, so the fill state is updated by hand before the sheet opens.
    contact().UpdateFillState();
    auto &sheet = open(pointOfContact);
    // The sheet opens on the priority whose alternative holds the name.
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnOrganization").isChecked());
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtOrg").text(), QStringLiteral("Survey Office"));
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPer").text(), QString());
}

TEST_F(ContactSheet, TheAddressTypeButtonsShowTheStoredType)
{
    struct Case {
        std::string stored;
        const char *checked; // none when no button names the type
    };
    const std::vector<Case> cases{
        {"mailing address", "RadioButton1"},
        {"physical address", "RadioButton2"},
        {"", "RadioButton3"},
        {"postal box", nullptr},
    };
    for (const auto &c : cases) {
        item(pointOfContact, "EdtAddrType").Value = c.stored;
        auto &sheet = open(pointOfContact);
        for (const char *button : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
            // Exactly the named button is checked, and none is for a type that no button names.
            EXPECT_EQ(control<QRadioButton>(sheet, button).isChecked(), c.checked && std::string(button) == c.checked)
                << c.stored << " " << button;
        }
        ok(sheet);
        // Opening and closing with OK leave the stored type as it was, whether it is empty or
        // unknown.
        EXPECT_EQ(item(pointOfContact, "EdtAddrType").Value, c.stored) << "looking changes nothing";
    }

    auto &sheet = open(pointOfContact);
    click(sheet, "RadioButton2");
    ok(sheet);
    EXPECT_EQ(item(pointOfContact, "EdtAddrType").Value, "physical address");
}

TEST_F(ContactSheet, TheMetadataContactUsesTheSameSheet)
{
    auto &sheet = open({"Metadata Reference", "Contact Information"});
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Point of Contact"));
    typeInto(control<QLineEdit>(sheet, "EdtPer"), QStringLiteral("Bo Chen"));
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("\tMetadata_Contact:\r\n"
                                         "\t\tContact_Information:\r\n"
                                         "\t\t\tContact_Person_Primary:\r\n"
                                         "\t\t\t\tContact_Person: Bo Chen\r\n"));
}

// The addresses of a contact are shown one at a time; switching keeps what
// was typed, OK stores them all, Cancel none.
TEST_F(ContactSheet, SeveralAddressesAreEditedOneAtATime)
{
    auto typeAddress = [](QWidget &sheet, const char *type, const QString &city, const QString &zip) {
        click(sheet, type);
        typeInto(control<QLineEdit>(sheet, "EdtAddrCity"), city);
        typeInto(control<QLineEdit>(sheet, "EdtZipCode"), zip);
    };
    auto &sheet = open(pointOfContact);
    auto &list = control<QComboBox>(sheet, "CmbAddress");
    // Remove starts disabled because the only address cannot be removed.
    EXPECT_FALSE(control<QPushButton>(sheet, "BtnRemoveAddress").isEnabled()) << "a contact keeps one address";
    typeAddress(sheet, "RadioButton1", QStringLiteral("Rolla"), QStringLiteral("65401"));
    click(sheet, "BtnNewAddress");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentText(), QStringLiteral("Address 2 of 2"));
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtAddrCity").text(), QString()) << "a new address starts empty";
    // A new address starts on RadioButton3, the empty address type.
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton3").isChecked());
    typeAddress(sheet, "RadioButton2", QStringLiteral("Lakewood"), QStringLiteral("80225"));
    // Emitting activated stands for the user picking the first entry; Rolla's city and type come
    // back.
    list.activated(0);
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtAddrCity").text(), QStringLiteral("Rolla"));
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton1").isChecked());
    ok(sheet);

    EXPECT_THAT(projectText(), HasSubstr("\t\t\tContact_Address:\r\n"
                                         "\t\t\t\tAddress_Type: mailing address\r\n"
                                         "\t\t\t\tCity: Rolla\r\n"
                                         "\t\t\t\tPostal_Code: 65401\r\n"
                                         "\t\t\tContact_Address:\r\n"
                                         "\t\t\t\tAddress_Type: physical address\r\n"
                                         "\t\t\t\tCity: Lakewood\r\n"
                                         "\t\t\t\tPostal_Code: 80225\r\n"));

    // The text is saved before the edits so that Cancel can be checked against it.
    const auto saved = projectText();
    auto &again = open(pointOfContact);
    auto &shown = control<QComboBox>(again, "CmbAddress");
    ASSERT_EQ(shown.count(), 2);
    shown.activated(1);
    EXPECT_EQ(control<QLineEdit>(again, "EdtAddrCity").text(), QStringLiteral("Lakewood"));
    // Removing the second address leaves one entry, and Cancel then discards that removal.
    click(again, "BtnRemoveAddress");
    EXPECT_EQ(shown.count(), 1);
    click(again, "BtnCancel");
    deleteClosedSheets();
    EXPECT_EQ(projectText(), saved) << "Cancel keeps both addresses";
}

} // namespace
} // namespace tarnwick::testing
