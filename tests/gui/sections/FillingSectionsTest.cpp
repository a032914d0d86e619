/*
 * Fills sections through their sheets using typed keys, combo choices and clicks only, then checks
 * the tree's completion marks and the written metadata text. Each sheet is opened from the
 * fixture, edited, and closed with ok(), which presses OK and deletes the sheet. Values therefore
 * reach the model before the checks read node overlays or metadataText(). The contact helper
 * serves both the identification and the metadata reference contact nodes.
 */
#include "controls/StupidDateDlg.h"
#include "controls/ControlGrid.h"
#include "sections/SectionSheetFixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// A user fills sheet after sheet with clicks and keys only.
struct FillingSections : SectionSheetFixture {
    // Fills the person, city, state and zip code, and puts the phone number into cell row 0,
    // column 0 of the voice grid.
    void fillContact(const NodePath &path, const QString &person)
    {
        auto &sheet = open(path);
        typeInto(control<QLineEdit>(sheet, "EdtPer"), person);
        typeInto(control<QLineEdit>(sheet, "EdtAddrCity"), QStringLiteral("Reston"));
        typeInto(control<QLineEdit>(sheet, "EdtAddrSt"), QStringLiteral("VA"));
        typeInto(control<QLineEdit>(sheet, "EdtZipCode"), QStringLiteral("20192"));
        typeIntoCell(control<TControlGrid>(sheet, "CtrlGridPhVoice"), 0, 0, QStringLiteral("703 555 0100"));
        ok(sheet);
    }

    // Only the Complete overlay counts; a heading whose children are partly done shows Partial and
    // reads as not checked here.
    bool checked(const NodePath &path) { return node(path).OverlayIndex == NodeOverlay::Complete; }
};

TEST_F(FillingSections, DescriptionStatusConstraintsAndContactShowTheCheckMark)
{
    auto &description = open({"Identification", "Description"});
    typeInto(control<QPlainTextEdit>(description, "MemAbstract"), QStringLiteral("Roads of the county"));
    typeInto(control<QPlainTextEdit>(description, "MemPurpose"), QStringLiteral("Planning"));
    ok(description);

    auto &status = open({"Identification", "Status"});
    chooseEntry(control<QComboBox>(status, "CmbProgress"), QStringLiteral("Complete"));
    chooseEntry(control<QComboBox>(status, "CmbUpdate"), QStringLiteral("Annually"));
    ok(status);

    auto &access = open({"Identification", "Access Constraints"});
    click(access, "RBtnAconstraintNone");
    ok(access);

    auto &use = open({"Identification", "Use Constraints"});
    typeInto(control<QPlainTextEdit>(use, "MemUConstraint"), QStringLiteral("Not for navigation"));
    ok(use);

    fillContact({"Identification", "Point of Contact"}, QStringLiteral("Ann Lee"));

    for (const char *done : {"Description", "Status", "Access Constraints", "Use Constraints", "Point of Contact"})
        EXPECT_TRUE(checked({"Identification", done})) << done;
    // Citation, time period and spatial domain are still to come.
    EXPECT_EQ(node({"Identification"}).OverlayIndex, NodeOverlay::Partial);
    // While sections are still incomplete, the host keeps building metadata disabled.
    EXPECT_FALSE(host.buildMetadataEnabled);
}

TEST_F(FillingSections, TheMetadataReferenceSectionIsCompleteWithDateContactAndStandard)
{
    auto &dates = open({"Metadata Reference", "Date Information"});
    // The answer must be in place before the click that opens the date dialog: it picks a date in
    // the dialog's calendar, accepts, and returns the accepted result.
    prompts.dialogAnswer = [](QDialog &dialog) {
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1997, 1, 15));
        dialog.accept();
        return dialog.result();
    };
    // The new-date button is looked up inside the first page widget of the tab control, not in the
    // whole sheet.
    QTest::mouseClick(&control<QToolButton>(*control<QTabWidget>(dates, "PageControl1").widget(0), "SpBNewDate"),
                      Qt::LeftButton);
    ok(dates);

    fillContact({"Metadata Reference", "Contact Information"}, QStringLiteral("Bo Chen"));

    auto &standard = open({"Metadata Reference", "Standard"});
    typeInto(control<QLineEdit>(standard, "EdtVersion"), QStringLiteral("FGDC-STD-001-1998"));
    ok(standard);

    for (const char *done : {"Date Information", "Contact Information", "Standard"})
        EXPECT_TRUE(checked({"Metadata Reference", done})) << done;
    // The heading itself shows the check mark once these three sheets are filled.
    EXPECT_TRUE(checked({"Metadata Reference"}));
    const auto text = metadataText();
    // The writer ends lines with CR LF and indents with tabs, so the expected fragments spell out
    // both.
    EXPECT_THAT(text, HasSubstr("Metadata_Reference_Information:\r\n"
                                "\tMetadata_Date: 19970115\r\n"
                                "\tMetadata_Contact:\r\n"));
    EXPECT_THAT(text, HasSubstr("\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial Metadata\r\n"
                                "\tMetadata_Standard_Version: FGDC-STD-001-1998\r\n"));
}

} // namespace
} // namespace tarnwick::testing
