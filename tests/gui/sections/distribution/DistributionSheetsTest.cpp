/*
 * Drives the Distribution Information property sheets through the widgets a user would touch, then
 * checks what each sheet shows and what is stored in its bound element or written to the project
 * text. SheetOnElement fixtures open one sheet type on one element: a test sets `bound(...)`
 * values, opens the sheet, clicks and types, closes with `ok`, Cancel or Apply, and reads back
 * `bound` or `projectText`. Where a test opens the same sheet type again, it first closes the
 * previous sheet, and after Cancel it calls `deleteClosedSheets`. The final test expands a
 * two-record section and counts the sheets that `openEveryNode` opens.
 */
#include "controls/ControlGrid.h"
#include "sections/EveryNodeOpens.h"
#include "sections/SectionSheetFixture.h"
#include "sections/distribution/DigitalTransferInformation.h"
#include "sections/distribution/DigitalTransferOption.h"
#include "sections/distribution/DistributionInformationSection.h"
#include "sections/identification/SheetOnElement.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Tab texts of PageControl1 in tab order, with mnemonics stripped so they compare with plain
// titles.
QStringList pageTitles(TFrmPropertiesPages &sheet)
{
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    QStringList titles;
    for (int index = 0; index < pages.count(); ++index)
        titles << withoutMnemonic(pages.tabText(index));
    return titles;
}

// ---- digital transfer information

using TransferInformation = SheetOnElement<TDigitalTransferInformationDlgSection>;

TEST_F(TransferInformation, SixPagesOpenOnTheFormatName)
{
    // The sheet opens on the first tab.
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Digital Transfer Information"));
    EXPECT_EQ(pageTitles(sheet), (QStringList{"Format Name", "Format Version", "Format Specification",
                                               "Format Information Content", "File Decompression Technique",
                                               "Transfer Size"}));
    EXPECT_EQ(control<QTabWidget>(sheet, "PageControl1").currentIndex(), 0);
    auto &names = control<QComboBox>(sheet, "CmbFormatName");
    // The count and both ends pin down the list without spelling out all 35 names.
    EXPECT_EQ(names.count(), 35);
    EXPECT_EQ(names.itemText(0), QStringLiteral("ARCE"));
    EXPECT_EQ(names.itemText(34), QStringLiteral("VPF"));
    EXPECT_FALSE(names.isEditable());
}

// The combo is not editable, yet a stored name missing from its list is shown and kept through OK.
TEST_F(TransferInformation, AFormatNameOutsideTheListIsKept)
{
    bound("CmbFormatName").Value = "GeoTIFF";
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(control<QComboBox>(sheet, "CmbFormatName").currentText(), QStringLiteral("GeoTIFF"));
    ok(sheet);
    EXPECT_EQ(bound("CmbFormatName").Value, "GeoTIFF");
}

// The stored technique chooses the button; OK stores what the edit shows.
TEST_F(TransferInformation, TheDecompressionChoiceFollowsTheStoredTechnique)
{
    // For each case: the stored technique, the button expected checked, the text shown, whether
    // the edit is enabled, and the value stored after OK.
    struct Case {
        std::string stored;
        const char *button;
        QString shown;
        bool editable;
        std::string saved;
    };
    // Trace of the first case: stored "" checks RBtnNone and shows "No compression applied" in a
    // disabled edit, and OK leaves "" stored.
    const std::vector<Case> cases{
        // What the sheet shows for an empty technique is a proposal: looking stores nothing.
        {"", "RBtnNone", "No compression applied", false, ""},
        {"No compression applied", "RBtnNone", "No compression applied", false, "No compression applied"},
        {"gzip -d", "RBtnOther", "gzip -d", true, "gzip -d"},
    };
    // Each case sets its stored value before opening a fresh sheet. `c.stored` is streamed into
    // failures so the cases, the empty one included, can be told apart.
    for (const auto &c : cases) {
        bound("EdtFileDecompressionTechnique").Value = c.stored;
        auto &sheet = open<TFrmPropertiesPages>();
        auto &technique = control<QLineEdit>(sheet, "EdtFileDecompressionTechnique");
        EXPECT_TRUE(control<QRadioButton>(sheet, c.button).isChecked()) << c.stored;
        EXPECT_EQ(technique.text(), c.shown) << c.stored;
        EXPECT_EQ(technique.isEnabled(), c.editable) << c.stored;
        ok(sheet);
        EXPECT_EQ(bound("EdtFileDecompressionTechnique").Value, c.saved) << c.stored;
    }
}

// Choosing Other empties the edit, and Apply stores the typed text. Switching back to None refills
// the proposal, and this time OK stores it.
TEST_F(TransferInformation, OtherDecompressionIsTyped)
{
    auto &sheet = open<TFrmPropertiesPages>();
    click(sheet, "RBtnOther");
    auto &technique = control<QLineEdit>(sheet, "EdtFileDecompressionTechnique");
    EXPECT_EQ(technique.text(), QString());
    typeInto(sheet, "EdtFileDecompressionTechnique", QStringLiteral("unzip"));
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtFileDecompressionTechnique").Value, "unzip");
    click(sheet, "RBtnNone");
    EXPECT_EQ(technique.text(), QStringLiteral("No compression applied"));
    ok(sheet);
    EXPECT_EQ(bound("EdtFileDecompressionTechnique").Value, "No compression applied");
}

TEST_F(TransferInformation, TheStoredVersionChoosesItsButton)
{
    // The two Active flags are set opposite, so exactly one button is expected checked and only
    // its field enabled; SpBNewDate is enabled only with the date.
    for (const bool byNumber : {true, false}) {
        bound("EdtFormatVersionNumber").Active = byNumber;
        bound("EdtFormatVersionDate").Active = !byNumber;
        auto &sheet = open<TFrmPropertiesPages>();
        EXPECT_EQ(control<QRadioButton>(sheet, "BtnVersionNumber").isChecked(), byNumber);
        EXPECT_EQ(control<QRadioButton>(sheet, "BtnVersionDate").isChecked(), !byNumber);
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtFormatVersionNumber").isEnabled(), byNumber);
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtFormatVersionDate").isEnabled(), !byNumber);
        EXPECT_EQ(control<QAbstractButton>(sheet, "SpBNewDate").isEnabled(), !byNumber);
        click(sheet, "BtnCancel");
        // The cancelled sheet is removed before the next pass opens a new one.
        deleteClosedSheets();
    }
}

// Clicking a version button only enables its field: Cancel leaves the
// choice as it was, OK and Apply store it.
TEST_F(TransferInformation, TheVersionChoiceTakesEffectOnOkOrApplyOnly)
{
    // First pass: a number is typed and the date chosen, then cancelled. Afterwards the number is
    // still active and empty, so neither the text nor the switch was stored.
    auto &sheet = open<TFrmPropertiesPages>();
    typeInto(sheet, "EdtFormatVersionNumber", QStringLiteral("2.1"));
    click(sheet, "BtnVersionDate");
    EXPECT_FALSE(control<QLineEdit>(sheet, "EdtFormatVersionNumber").isEnabled());
    EXPECT_TRUE(bound("EdtFormatVersionNumber").Active);
    // The answer is queued before the click that shows the prompt; the checks after Cancel show
    // nothing was stored.
    prompts.answers = {QMessageBox::No};
    click(sheet, "BtnCancel");
    deleteClosedSheets();
    EXPECT_TRUE(bound("EdtFormatVersionNumber").Active);
    EXPECT_EQ(bound("EdtFormatVersionNumber").Value, "");

    auto &again = open<TFrmPropertiesPages>();
    typeInto(again, "EdtFormatVersionNumber", QStringLiteral("2.1"));
    click(again, "BtnVersionDate");
    // Answers SpBNewDate's dialog by selecting 1999-01-01 and accepting.
    prompts.dialogAnswer = [](QDialog &dialog) {
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1999, 1, 1));
        dialog.accept();
        return dialog.result();
    };
    click(again, "SpBNewDate");
    ok(again);
    EXPECT_FALSE(bound("EdtFormatVersionNumber").Active);
    EXPECT_TRUE(bound("EdtFormatVersionDate").Active);
    EXPECT_EQ(bound("EdtFormatVersionDate").Value, "19990101");
    // The number typed before stays in the element; the project holds the date.
    EXPECT_EQ(bound("EdtFormatVersionNumber").Value, "2.1");
    EXPECT_THAT(projectText(), HasSubstr("Format_Version_Date: 19990101"));
    EXPECT_THAT(projectText(), ::testing::Not(HasSubstr("Format_Version_Number")));

    // Reopening shows the stored date; choosing the number and pressing Apply flips both Active
    // flags back.
    auto &reopened = open<TFrmPropertiesPages>();
    EXPECT_TRUE(control<QRadioButton>(reopened, "BtnVersionDate").isChecked());
    EXPECT_EQ(control<QLineEdit>(reopened, "EdtFormatVersionDate").text(), QStringLiteral("19990101"));
    click(reopened, "BtnVersionNumber");
    click(reopened, "BtnApply");
    EXPECT_TRUE(bound("EdtFormatVersionNumber").Active);
    EXPECT_FALSE(bound("EdtFormatVersionDate").Active);
}

// ---- dialup instructions

using Dialup = SheetOnElement<TDialupInstructionsDlgSection>;

TEST_F(Dialup, SettingsAreStoredAsTypedAndAParityOutsideTheListIsKept)
{
    // A parity missing from the combo's list is shown on open and stored unchanged by OK.
    bound("CmbParity").Value = "Odd parity";
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(pageTitles(sheet), (QStringList{"Settings", "Compression", "Telephone", "File Name"}));
    EXPECT_EQ(control<QTabWidget>(sheet, "PageControl1").currentIndex(), 0);
    auto &parity = control<QComboBox>(sheet, "CmbParity");
    EXPECT_EQ(parity.currentText(), QStringLiteral("Odd parity"));
    const std::vector<std::pair<const char *, QString>> settings{
        {"EdtLowestBPS", "Enter Integer Number >= 110"},
        {"EdtHighestBPS", "Enter Integer Number >= Lowest BPS"},
        {"EdtNumberDataBits", "Enter Integer Number (7<= Value <= 8)"},
        {"EdtNumberStopBits", "Enter Integer Number (1<= Value <= 2)"},
    };
    for (const auto &[edit, hint] : settings) {
        EXPECT_EQ(control<QLineEdit>(sheet, edit).toolTip(), hint) << edit;
        // Not checked against the hint.
        typeInto(sheet, edit, QStringLiteral("fast"));
    }
    ok(sheet);
    EXPECT_EQ(bound("CmbParity").Value, "Odd parity");
    EXPECT_EQ(bound("EdtLowestBPS").Value, "fast");
}

// Telephones and file names each in their own grid, one per row.
TEST_F(Dialup, TelephonesAndFileNamesAreListedRowByRow)
{
    // Names of one grid's control, its new-row and clear buttons, and the tag its rows are written
    // under.
    struct Grid {
        const char *grid;
        const char *newRow;
        const char *clear;
        const char *tag;
    };
    const std::vector<Grid> grids{
        {"CtrlGridDialupTelephone", "BtnNewDialupTelephone", "BtnClearDialupTelephone", "Dialup_Telephone"},
        {"CtrlGridDialupFileName", "BtnNewDialupFileName", "BtnClearDialupFileName", "Dialup_File_Name"},
    };
    auto &sheet = open<TFrmPropertiesPages>();
    for (const auto &g : grids) {
        auto &grid = control<TControlGrid>(sheet, g.grid);
        // The grid's tab page is made current before typing, as in the record test's `fillList`.
        control<QTabWidget>(sheet, "PageControl1").setCurrentWidget(grid.parentWidget()->parentWidget());
        typeIntoCell(grid, 0, 0, QStringLiteral("first"));
        click(sheet, g.newRow);
        typeIntoCell(grid, 1, 0, QStringLiteral("second"));
        EXPECT_EQ(control<QPushButton>(sheet, g.newRow).toolTip(), QStringLiteral("Add New Value"));
    }
    click(sheet, "BtnApply");
    for (const auto &g : grids)
        EXPECT_THAT(projectText(), HasSubstr(std::string("\t\t") + g.tag + ": first\r\n\t\t" + g.tag + ": second\r\n"));
    // Clearing the telephone grid and pressing OK drops every Dialup_Telephone line, while the
    // file names stay.
    click(sheet, grids[0].clear);
    ok(sheet);
    EXPECT_THAT(projectText(), ::testing::Not(HasSubstr("Dialup_Telephone")));
    EXPECT_THAT(projectText(), HasSubstr("Dialup_File_Name: second"));
}

// ---- the one-grid sheets of the transfer options

struct ValueList {
    // Grid name, header text of column 0, tooltip, new-row button name and its caption without
    // mnemonic.
    const char *grid;
    QString title;
    QString hint;
    const char *newRow;
    QString newCaption;
};

// Two values typed in two rows are stored in that order; the grid shows
// them again with an empty row below.
template <class Fixture>
void expectValuesListed(Fixture &fixture, const ValueList &list, const std::string &written)
{
    // `template` is needed because `open` is a member template called on a dependent type.
    auto &sheet = fixture.template open<TFrmPropertiesPages>();
    auto &grid = control<TControlGrid>(sheet, list.grid);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), list.title);
    EXPECT_EQ(grid.toolTip(), list.hint);
    EXPECT_EQ(withoutMnemonic(control<QPushButton>(sheet, list.newRow).text()), list.newCaption);
    typeIntoCell(grid, 0, 0, QStringLiteral("first"));
    click(sheet, list.newRow);
    typeIntoCell(grid, 1, 0, QStringLiteral("second"));
    fixture.ok(sheet);
    EXPECT_THAT(fixture.projectText(), HasSubstr(written));
    auto &reopened = fixture.template open<TFrmPropertiesPages>();
    // The reopened grid shows both values in typed order plus one empty row.
    EXPECT_EQ(rowsOf(control<TControlGrid>(reopened, list.grid)), (QStringList{"first", "second", ""}));
}

// The using-declarations redeclare these members as public in a struct, so the free function
// `expectValuesListed` can call them.
struct NetworkAddress : SheetOnElement<TNetworkAddressDlgSection> {
    using SheetOnElement::ok;
    using SheetOnElement::open;
    using SheetOnElement::projectText;
};

TEST_F(NetworkAddress, ResourceNamesAreListedRowByRow)
{
    expectValuesListed(*this,
                       {"CtrlGridNetworkResourceName", "Network Resource Name", "Enter Text or URL", "BtnNewOriginator",
                        "New"},
                       "\t\tNetwork_Resource_Name: first\r\n\t\tNetwork_Resource_Name: second\r\n");
}

struct RecordingCapacity : SheetOnElement<TRecordingCapacityDlgSection> {
    using SheetOnElement::ok;
    using SheetOnElement::open;
    using SheetOnElement::projectText;
};

TEST_F(RecordingCapacity, DensitiesAreListedRowByRowAndTheUnitsTyped)
{
    // The density column's header is a single space.
    expectValuesListed(*this, {"CtrlGridRecordingDensity", " ", "Enter Real Number > 0.0", "BtnAdd", "Add"},
                       "\t\tRecording_Density: first\r\n\t\tRecording_Density: second\r\n");
    // The sheet reopened last inside `expectValuesListed` is still open, and the units are typed
    // into it.
    auto &sheet = *installed.opener.openedSheet();
    typeInto(sheet, "EdtDensityUnits", QStringLiteral("bytes per inch"));
    ok(sheet);
    // The units line follows the last density line.
    EXPECT_THAT(projectText(), HasSubstr("Recording_Density: second\r\n\t\tRecording_Density_Units: bytes per inch\r\n"));
}

// ---- the available time period

using AvailableTimePeriod = SheetOnElement<TAvailableTimePeriodDlgSection>;

TEST_F(AvailableTimePeriod, IsATimePeriodOfKnownDatesWithoutCurrentness)
{
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Available Time Period"));
    EXPECT_EQ(pageTitles(sheet), QStringList{"General"});
    EXPECT_EQ(sheet.findChild<QLineEdit *>(QStringLiteral("EdtCurrentness")), nullptr);
    // All four grids share a layout: a date column, then a time column, and a tooltip that asks
    // for a value from the button.
    for (const char *name : {"CtrlGridSingle", "CtrlGridRange", "ControlGridRangeEndDate", "CtrlGridMultiple"}) {
        auto &grid = control<TControlGrid>(sheet, name);
        EXPECT_EQ(grid.Columns().at(0).colType, ctDate) << name;
        EXPECT_EQ(grid.Columns().at(1).colType, ctTime) << name;
        EXPECT_EQ(grid.toolTip(), QStringLiteral("Enter Value from Button")) << name;
    }
    const std::vector<std::pair<const char *, QString>> hints{
        {"BtnClearSingle", "Delete Value"}, {"BtnClearRange", "Delete Value"}, {"BtnNewMult", "Add New Value"},
        {"BtnRemovemult", "Delete Value"},  {"BtnClearMult", "Delete All Values"},
    };
    for (const auto &[button, hint] : hints)
        EXPECT_EQ(control<QPushButton>(sheet, button).toolTip(), hint) << button;

    prompts.dialogAnswer = [](QDialog &dialog) {
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1999, 1, 1));
        dialog.accept();
        return dialog.result();
    };
    // The cell button's dialog takes 1999-01-01. It is written as Calendar_Date and shown again as
    // "19990101|" with no time.
    pressCellButton(control<TControlGrid>(sheet, "CtrlGridSingle"), 0, 0);
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("Calendar_Date: 19990101"));
    auto &reopened = open<TFrmPropertiesPages>();
    EXPECT_EQ(rowsOf(control<TControlGrid>(reopened, "CtrlGridSingle")), QStringList{"19990101|"});
}

// ---- every node

using DistributionSheets = SectionSheetFixture;

// Two distribution records, each with its digital form's online and offline
// options: every node has its sheet or nodes below it.
TEST_F(DistributionSheets, EveryNodeOfTheExpandedSectionOpensItsSheet)
{
    // Adds record 2; the ASSERT checks that its deepest path exists before anything is counted.
    dynamic_cast<TMetaSection &>(*node({"Distribution Information"}).Data).AddRecord();
    ASSERT_NO_THROW(node({"Distribution Information", "Distribution Information 2", "Standard Order Process",
                          "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option",
                          "Digital Transfer Option 1", "Offline Option", "Recording Format", "Recording Format 1"}));
    // Per record: the distributor, resource description and liability, the
    // non-digital form, the transfer information, eight sheets of the transfer
    // option, three of the order process, custom order process, technical
    // prerequisites and the time period.
    EXPECT_EQ(openEveryNode(*this, node({"Distribution Information"})), 2 * 19);
    // Opening every node must raise no prompt; the shown prompts are joined into the failure
    // message.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'\n').toStdString();
}

} // namespace
} // namespace tarnwick::testing
