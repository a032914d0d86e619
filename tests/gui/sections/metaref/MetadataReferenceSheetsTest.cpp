/*
 * Tests the Metadata Reference sheets for dates and for the metadata standard. Date pages take
 * values only from the "New Date" dialog, which a scripted handler set on prompts.dialogAnswer
 * answers before each press. pressOnPage switches to a tab before clicking a button on it. The
 * standard tests cover the FGDC default, typing another name, and typing the FGDC name to switch
 * the radio buttons back. Checks read stored values through item(), and the node overlay, after
 * Apply or OK.
 */
#include "controls/StupidDateDlg.h"
#include "sections/SectionSheetFixture.h"

#include <QCalendarWidget>
#include <QTabWidget>
#include <QToolButton>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

const NodePath dates{"Metadata Reference", "Date Information"};
const NodePath standard{"Metadata Reference", "Standard"};
// Full name the FGDC option puts into EdtStandard; it differs from the radio button's caption.
const QString fgdcName = QStringLiteral("FGDC Content Standards for Digital Geospatial Metadata");

using MetadataReferenceSheets = SectionSheetFixture;

// "New Date" answers with the given day, or is cancelled after picking it.
std::function<int(QDialog &)> newDateAnswer(QDate date, bool confirmed = true)
{
    // Checks that the shown dialog is the date dialog, sets its calendar, accepts or rejects, and
    // returns dialog.result() as the prompt's answer.
    return [date, confirmed](QDialog &dialog) {
        EXPECT_NE(qobject_cast<TStupidDateDlg *>(&dialog), nullptr);
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(date);
        confirmed ? dialog.accept() : dialog.reject();
        return dialog.result();
    };
}

// Each page has its own buttons with the same object names, so the search starts at that page's
// widget instead of the whole sheet.
void pressOnPage(TFrmPropertiesPages &sheet, int page, const char *buttonName)
{
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    pages.setCurrentIndex(page);
    QTest::mouseClick(&control<QToolButton>(*pages.widget(page), buttonName), Qt::LeftButton);
}

TEST_F(MetadataReferenceSheets, DatePagesHoldReadOnlyFieldsWithTheirHints)
{
    auto &sheet = open(dates);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Metadata Reference - Date Information"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    const std::vector<std::tuple<QString, const char *, QString>> expected{
        {"Metadata Date", "EdtDate", "Enter Date from Right Button"},
        {"Metadata Review Date", "EdtReview", "Enter Date from Right Button (later than Metadata Date)"},
        {"Metadata Future Review Date", "EdtFuture", "Enter Date from Right Button (later than Metadata Review Date)"},
    };
    ASSERT_EQ(pages.count(), 3);
    for (int page = 0; page < 3; ++page) {
        // Each entry holds the tab title, the edit's object name and its tooltip.
        const auto &[title, editName, hint] = expected[static_cast<std::size_t>(page)];
        EXPECT_EQ(withoutMnemonic(pages.tabText(page)), title);
        auto &edit = control<QLineEdit>(*pages.widget(page), editName);
        // The edits are read-only; their text comes only from the page buttons.
        EXPECT_TRUE(edit.isReadOnly());
        EXPECT_EQ(edit.toolTip(), hint);
        EXPECT_EQ(withoutMnemonic(control<QToolButton>(*pages.widget(page), "SpBNewDate").text()), QStringLiteral("New Date"));
        EXPECT_EQ(withoutMnemonic(control<QToolButton>(*pages.widget(page), "SpBClearDate").text()), QStringLiteral("Clear Date"));
    }
}

TEST_F(MetadataReferenceSheets, DatesComeFromNewDateAndClearDateEmptiesThem)
{
    auto &sheet = open(dates);
    prompts.dialogAnswer = newDateAnswer(QDate(1997, 1, 15));
    pressOnPage(sheet, 0, "SpBNewDate");
    // The picked day is shown as YYYYMMDD, so 15 January 1997 becomes "19970115".
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtDate").text(), QStringLiteral("19970115"));
    // A review date before the metadata date is taken as it is.
    prompts.dialogAnswer = newDateAnswer(QDate(1996, 12, 1));
    pressOnPage(sheet, 1, "SpBNewDate");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtReview").text(), QStringLiteral("19961201"));
    // Rejecting the dialog leaves the future date empty.
    prompts.dialogAnswer = newDateAnswer(QDate(2001, 1, 1), false);
    pressOnPage(sheet, 2, "SpBNewDate");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtFuture").text(), QString());

    click(sheet, "BtnApply");
    EXPECT_EQ(item(dates, "EdtDate").Value, "19970115");
    EXPECT_EQ(item(dates, "EdtReview").Value, "19961201");
    // With a date and a review date but no future date, the node counts as Complete; after the
    // date is cleared below, it drops to Partial.
    EXPECT_EQ(node(dates).OverlayIndex, NodeOverlay::Complete);

    pressOnPage(sheet, 0, "SpBClearDate");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtDate").text(), QString());
    ok(sheet);
    EXPECT_EQ(item(dates, "EdtDate").Value, "");
    EXPECT_EQ(node(dates).OverlayIndex, NodeOverlay::Partial);
}

TEST_F(MetadataReferenceSheets, ANewStandardIsTheFgdcStandard)
{
    auto &sheet = open(standard);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Standard Information"));
    auto &fgdc = control<QRadioButton>(sheet, "RBtnFGDC");
    // The caption has no "Digital", whereas fgdcName does.
    EXPECT_EQ(withoutMnemonic(fgdc.text()), QStringLiteral("FGDC Content Standards for Geospatial Metadata"));
    EXPECT_TRUE(fgdc.isChecked());
    auto &name = control<QLineEdit>(sheet, "EdtStandard");
    EXPECT_EQ(name.text(), fgdcName);
    // The name edit is disabled while the FGDC option is chosen.
    EXPECT_FALSE(name.isEnabled());
    typeInto(control<QLineEdit>(sheet, "EdtVersion"), QStringLiteral("FGDC-STD-001-1998"));
    ok(sheet);
    // The FGDC name is written as stored, although the user never typed it.
    EXPECT_THAT(projectText(), HasSubstr("\tMetadata_Standard_Name: FGDC Content Standards for Digital Geospatial "
                                         "Metadata\r\n"
                                         "\tMetadata_Standard_Version: FGDC-STD-001-1998\r\n"));
    EXPECT_EQ(node(standard).OverlayIndex, NodeOverlay::Complete);
}

TEST_F(MetadataReferenceSheets, OtherStandardsAreTypedAndTheFgdcNameChoosesFgdcAgain)
{
    auto &sheet = open(standard);
    auto &name = control<QLineEdit>(sheet, "EdtStandard");
    // Choosing Other must clear the name and enable the edit.
    click(sheet, "RBtnOther");
    EXPECT_TRUE(name.isEnabled());
    EXPECT_EQ(name.text(), QString());
    typeInto(name, QStringLiteral("ISO 19115"));
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnOther").isChecked());
    click(sheet, "BtnApply");
    EXPECT_EQ(item(standard, "EdtStandard").Value, "ISO 19115");

    // Typing the full FGDC name must switch back to the FGDC option and disable the edit again.
    typeInto(name, fgdcName);
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnFGDC").isChecked());
    EXPECT_FALSE(name.isEnabled());
    // Cancel closes the sheet after the last Apply, so the reopened sheet must still show Other
    // with "ISO 19115".
    click(sheet, "BtnCancel");
    deleteClosedSheets();

    auto &reopened = open(standard);
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnOther").isChecked());
    EXPECT_EQ(control<QLineEdit>(reopened, "EdtStandard").text(), QStringLiteral("ISO 19115"));
}

} // namespace
} // namespace tarnwick::testing
