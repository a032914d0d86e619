/*
 * Tests for the time period sheet, opened on a TTimePerContentDlgSection element through the
 * SheetOnElement fixture. The sheet offers three alternatives, a single date, a range of dates and
 * multiple dates. Each alternative is chosen by a radio button and edited in its own grid. Dates
 * and times are entered through a dialog that the tests answer ahead of time via
 * prompts.dialogAnswer before pressing a cell's button. Checks read the cells and the written
 * metadata or project text, and cover switching and reopening alternatives, clearing cells, and
 * how the currentness reference radio buttons track the stored text.
 */
#include "SheetOnElement.h"

#include "controls/ControlGrid.h"
#include "controls/GuiTestSupport.h"
#include "model/MetaTextReader.h"
#include "sections/identification/FrmTimePeriod.h"
#include "sections/identification/IdentificationElements.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Fixture bound to the time period element; it adds helpers for opening the sheet, finding its
// grids and answering the date dialog.
class TimePeriodSheet : public SheetOnElement<TTimePerContentDlgSection> {
protected:
    TFrmTimePeriod &open() { return SheetOnElement::open<TFrmTimePeriod>(); }
    // Grids are looked up by object name, like any other control.
    static TControlGrid &grid(QWidget &sheet, const char *name) { return control<TControlGrid>(sheet, name); }

    // Enters a date into a cell through its dialog: a day of the calendar,
    // or the dialog's "Unknown" or "Present".
    void enterDate(TControlGrid &dates, int row, QDate day)
    {
        // The answer must be stored before the cell's button is pressed, because that press opens
        // the dialog; column 0 of each grid holds the date.
        prompts.dialogAnswer = okAfter([day](QDialog &dialog) {
            control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(day);
        });
        pressCellButton(dates, row, 0);
    }
    void enterDateWord(TControlGrid &dates, int row, const char *button)
    {
        // The word buttons set "Unknown" or "Present" instead of a calendar day.
        prompts.dialogAnswer = okAfter([button](QDialog &dialog) { click(dialog, button); });
        pressCellButton(dates, row, 0);
    }
    // Applies the range from 1 January 1995 to the present.
    void applyRange(QWidget &sheet)
    {
        // The range alternative is chosen first, since its grids are the ones that take the dates.
        click(sheet, "RBtnRange");
        enterDate(grid(sheet, "CtrlGridRange"), 0, QDate(1995, 1, 1));
        // The end date has its own grid, separate from the beginning grid.
        enterDateWord(grid(sheet, "ControlGridRangeEndDate"), 0, "RBtnPresent");
        click(sheet, "BtnApply");
    }
};

TEST_F(TimePeriodSheet, AnUnknownSingleDateIsACompleteTimePeriod)
{
    auto &sheet = open();
    // A fresh sheet starts on the single date alternative.
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnSingle").isChecked());
    enterDateWord(grid(sheet, "CtrlGridSingle"), 0, "ChkUnknown");
    EXPECT_EQ(grid(sheet, "CtrlGridSingle").cellText(0, 0), QStringLiteral("Unknown"));
    ok(sheet);
    // The currentness reference is written as "Publication Date" even though the test never set
    // it.
    EXPECT_EQ(metadataText(), "\tTime_Period_Information:\r\n\t\tSingle_Date/Time:\r\n\t\t\tCalendar_Date: Unknown\r\n"
                              "\tCurrentness_Reference: Publication Date\r\n");
}

TEST_F(TimePeriodSheet, ARangeNeedsBothEnds)
{
    auto &sheet = open();
    click(sheet, "RBtnRange");
    enterDate(grid(sheet, "CtrlGridRange"), 0, QDate(1995, 1, 1));
    // A calendar day comes back as eight digits, year, month and day: 1 January 1995 gives
    // 19950101.
    ASSERT_EQ(grid(sheet, "CtrlGridRange").cellText(0, 0), QStringLiteral("19950101"));
    // With only the beginning set, applying writes no time period at all.
    click(sheet, "BtnApply");
    EXPECT_THAT(metadataText(), Not(HasSubstr("Time_Period_Information")));

    enterDateWord(grid(sheet, "ControlGridRangeEndDate"), 0, "RBtnPresent");
    ok(sheet);
    EXPECT_THAT(metadataText(), HasSubstr("\t\tRange_of_Dates/Times:\r\n\t\t\tBeginning_Date: 19950101\r\n"
                                          "\t\t\tEnding_Date: Present\r\n"));
}

TEST_F(TimePeriodSheet, SwitchingAlternativesDiscardsTheOthers)
{
    auto &sheet = open();
    applyRange(sheet);
    ASSERT_THAT(metadataText(), HasSubstr("Range_of_Dates/Times"));

    click(sheet, "RBtnSingle");
    // Choosing another alternative hides the grids of the one left.
    EXPECT_FALSE(control<QWidget>(sheet, "CtrlGridRange").isVisible());
    EXPECT_TRUE(control<QWidget>(sheet, "CtrlGridSingle").isVisible());
    enterDate(grid(sheet, "CtrlGridSingle"), 0, QDate(1996, 7, 4));
    // Applying the single date replaces the stored range rather than adding to it.
    click(sheet, "BtnApply");
    EXPECT_THAT(metadataText(), Not(HasSubstr("Range_of_Dates/Times")));
    EXPECT_THAT(metadataText(), HasSubstr("\t\t\tCalendar_Date: 19960704\r\n"));

    // Back to the range: its grids were emptied when it was left.
    click(sheet, "RBtnRange");
    EXPECT_EQ(grid(sheet, "CtrlGridRange").cellText(0, 0), QString());
    EXPECT_EQ(grid(sheet, "ControlGridRangeEndDate").cellText(0, 0), QString());
    EXPECT_EQ(grid(sheet, "CtrlGridSingle").cellText(0, 0), QString());

    click(sheet, "RBtnMult");
    // The multiple dates grid starts with one row.
    EXPECT_EQ(grid(sheet, "CtrlGridMultiple").rowCount(), 1);
}

TEST_F(TimePeriodSheet, ASecondClickOnTheChosenAlternativeChangesNothing)
{
    auto &sheet = open();
    applyRange(sheet);
    const std::string applied = metadataText();
    // Clicking the alternative already chosen keeps its cells, so the output does not change.
    click(sheet, "RBtnRange");
    EXPECT_EQ(grid(sheet, "CtrlGridRange").cellText(0, 0), QStringLiteral("19950101"));
    EXPECT_EQ(grid(sheet, "ControlGridRangeEndDate").cellText(0, 0), QStringLiteral("Present"));
    click(sheet, "BtnApply");
    EXPECT_EQ(metadataText(), applied);
}

TEST_F(TimePeriodSheet, TheDateDialogOpensOnTheDateOfItsCell)
{
    auto &sheet = open();
    auto &single = grid(sheet, "CtrlGridSingle");
    struct Case {
        QString cell;
        QDate opensOn;
        bool month, day;
    };
    // The cell's digits set the dialog's precision. 19961014 checks both month and day. 199610
    // opens on the 1st, with only the month checked. 1996 opens on 1 January, with neither box
    // checked.
    const std::vector<Case> cases{
        {QStringLiteral("19961014"), QDate(1996, 10, 14), true, true},
        {QStringLiteral("199610"), QDate(1996, 10, 1), true, false},
        {QStringLiteral("1996"), QDate(1996, 1, 1), false, false},
    };
    for (const auto &c : cases) {
        single.setCellText(0, 0, c.cell);
        QDate shown;
        bool month = false;
        bool day = false;
        // The captures are by reference, because the lambda runs during pressCellButton, before
        // the checks read the captured values.
        prompts.dialogAnswer = okAfter([&](QDialog &dialog) {
            shown = control<QCalendarWidget>(dialog, "Calendar").selectedDate();
            month = control<QCheckBox>(dialog, "ChkMonth").isChecked();
            day = control<QCheckBox>(dialog, "ChkDay").isChecked();
        });
        pressCellButton(single, 0, 0);
        EXPECT_EQ(shown, c.opensOn) << c.cell.toStdString();
        EXPECT_EQ(month, c.month) << c.cell.toStdString();
        EXPECT_EQ(day, c.day) << c.cell.toStdString();
        // OK without a change gives the cell's date back.
        EXPECT_EQ(single.cellText(0, 0), c.cell);
    }
}

TEST_F(TimePeriodSheet, MultipleDatesNeedTwoAndReopenOnTheirAlternative)
{
    auto &sheet = open();
    click(sheet, "RBtnMult");
    auto &dates = grid(sheet, "CtrlGridMultiple");
    enterDate(dates, 0, QDate(1995, 1, 1));
    // Column 1 of the row is its time of day, entered through a dialog with its own field.
    prompts.dialogAnswer = okAfter([](QDialog &dialog) {
        tarnwick::typeInto(control<QLineEdit>(dialog, "EdtTime"), QStringLiteral("12000000"));
    });
    pressCellButton(dates, 0, 1);
    // A list with one date is not yet written.
    click(sheet, "BtnApply");
    // One date is no list yet.
    EXPECT_THAT(metadataText(), Not(HasSubstr("Time_Period_Information")));

    // A new row is added for the second date.
    click(sheet, "BtnNewMult");
    enterDate(dates, 1, QDate(1996, 1, 1));
    ok(sheet);
    // The standard heads each date of the list with its own single-date line.
    EXPECT_THAT(metadataText(), HasSubstr("\t\tMultiple_Dates/Times:\r\n"
                                          "\t\t\tSingle_Date/Time:\r\n\t\t\t\tCalendar_Date: 19950101\r\n"
                                          "\t\t\t\tTime_of_Day: 12000000\r\n"
                                          "\t\t\tSingle_Date/Time:\r\n\t\t\t\tCalendar_Date: 19960101\r\n"
                                          "\tCurrentness_Reference"));

    auto &reopened = open();
    // Reopening picks the multiple alternative from the stored data.
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnMult").isChecked());
    EXPECT_TRUE(control<QWidget>(reopened, "CtrlGridMultiple").isVisible());
    // Three rows: the two dates and one row beyond them.
    EXPECT_EQ(grid(reopened, "CtrlGridMultiple").rowCount(), 3);
}

TEST_F(TimePeriodSheet, ClearCellEmptiesTheCellOfTheGridLastUsed)
{
    // The stored range has a beginning time, so the start grid has a second column with a value to
    // clear.
    ReadMetadataText(sections, "Time_Period_Information:\r\n\tRange_of_Dates/Times:\r\n"
                               "\t\tBeginning_Date: 19950100\r\n\t\tBeginning_Time: 1200\r\n"
                               "\t\tEnding_Date: 19970000\r\n");
    auto &sheet = open();
    auto &start = grid(sheet, "CtrlGridRange");
    auto &end = grid(sheet, "ControlGridRangeEndDate");
    // Before either range grid had the focus there is no cell to clear.
    click(sheet, "BtnClearRange");
    EXPECT_EQ(start.cellText(0, 0), QStringLiteral("19950100"));
    EXPECT_EQ(end.cellText(0, 0), QStringLiteral("19970000"));

    // Clicking the time cell gives the start grid the focus and makes that cell current. Clear
    // then empties only that cell.
    QTest::mouseClick(start.viewport(), Qt::LeftButton, {}, start.visualRect(start.model()->index(0, 1)).center());
    click(sheet, "BtnClearRange");
    EXPECT_EQ(start.cellText(0, 1), QString());
    EXPECT_EQ(start.cellText(0, 0), QStringLiteral("19950100"));

    // After the end grid is used, Clear acts on it and leaves the start grid alone.
    QTest::mouseClick(end.viewport(), Qt::LeftButton, {}, end.visualRect(end.model()->index(0, 0)).center());
    click(sheet, "BtnClearRange");
    EXPECT_EQ(end.cellText(0, 0), QString());
    EXPECT_EQ(start.cellText(0, 0), QStringLiteral("19950100"));
}

// The keys of the grid take a date or time back as the buttons do.
TEST_F(TimePeriodSheet, DeleteAndBackspaceEmptyADateOrTimeCell)
{
    ReadMetadataText(sections, "Time_Period_Information:\r\n\tRange_of_Dates/Times:\r\n"
                               "\t\tBeginning_Date: 19950100\r\n\t\tBeginning_Time: 1200\r\n"
                               "\t\tEnding_Date: 19970000\r\n");
    auto &sheet = open();
    auto &start = grid(sheet, "CtrlGridRange");
    // The grid needs the focus as well as a current cell before the Delete key acts on it.
    start.setFocus();
    start.setCurrentCell(0, 1);
    QTest::keyClick(&start, Qt::Key_Delete);
    auto &end = grid(sheet, "ControlGridRangeEndDate");
    // Backspace is sent to the cell's open editor, not to the grid.
    QTest::keyClick(&openCell(end, 0, 0), Qt::Key_Backspace);
    // Lets the events posted by the key presses be handled before the cells are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(start.cellText(0, 0), QStringLiteral("19950100"));
    EXPECT_EQ(start.cellText(0, 1), QString());
    EXPECT_EQ(end.cellText(0, 0), QString());
    // Emptied cells drop their lines from the saved text, while the untouched beginning date
    // stays.
    ok(sheet);
    const auto text = projectText();
    EXPECT_THAT(text, HasSubstr("Beginning_Date: 19950100\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("Beginning_Time")));
    EXPECT_THAT(text, Not(HasSubstr("Ending_Date")));
}

TEST_F(TimePeriodSheet, TheStoredAlternativeIsShownOnOpening)
{
    struct Case {
        const char *text;
        const char *button;
        const char *grid;
        QString firstDate;
    };
    // A stored range wins over a single date and over a list.
    const std::vector<Case> cases{
        {"\tSingle_Date/Time:\r\n\t\tCalendar_Date: 19960704\r\n", "RBtnSingle", "CtrlGridSingle", "19960704"},
        {"\tRange_of_Dates/Times:\r\n\t\tBeginning_Date: 19950100\r\n\t\tEnding_Date: 19970000\r\n", "RBtnRange",
         "CtrlGridRange", "19950100"},
        {"\tMultiple_Dates/Times:\r\n\t\tCalendar_Date: 19950101\r\n\t\tCalendar_Date: 19960101\r\n", "RBtnMult",
         "CtrlGridMultiple", "19950101"},
        {"\tSingle_Date/Time:\r\n\t\tCalendar_Date: 19960704\r\n"
         "\tRange_of_Dates/Times:\r\n\t\tBeginning_Date: 19950100\r\n",
         "RBtnRange", "CtrlGridRange", "19950100"},
        {"\tRange_of_Dates/Times:\r\n\t\tBeginning_Date: 19950100\r\n"
         "\tMultiple_Dates/Times:\r\n\t\tCalendar_Date: 19950101\r\n",
         "RBtnRange", "CtrlGridRange", "19950100"},
    };
    for (const auto &c : cases) {
        TMetaDGroup read;
        auto &stored = read.Add<TTimePerContentDlgSection>();
        // The reader must take lines beyond the header, so that a failed read is not mistaken for
        // a sheet that shows nothing.
        ASSERT_GT(ReadMetadataText(read, std::string("Time_Period_Information:\r\n") + c.text).LinesTaken, 1u) << c.text;
        // Edit opens a new sheet for this case's own group.
        stored.Edit();
        auto &sheet = *installed.opener.openedSheet();
        EXPECT_TRUE(control<QRadioButton>(sheet, c.button).isChecked()) << c.text;
        EXPECT_TRUE(control<QWidget>(sheet, c.grid).isVisible()) << c.text;
        EXPECT_EQ(grid(sheet, c.grid).cellText(0, 0), c.firstDate) << c.text;
        click(sheet, "BtnCancel");
        // Cancelled sheets are deleted, so the next case's opened sheet is a new one.
        deleteClosedSheets();
    }
}

TEST_F(TimePeriodSheet, CurrentnessReferenceSelectsItsButton)
{
    struct Case {
        const char *stored;
        const char *selected;
        bool editable;
    };
    // The stored text is set before opening. A fixed phrase selects its own button, empty text
    // falls back to Publication Date, and any other text selects Other with an editable field.
    for (const auto &[stored, selected, editable] : {Case{"Ground Condition", "RadioButton2", false},
                                                     Case{"as of survey", "RBtnOther", true},
                                                     Case{"Publication Date", "RadioButton1", false},
                                                     Case{"", "RadioButton1", false}}) {
        bound("EdtCurrentness").Value = stored;
        auto &sheet = open();
        EXPECT_TRUE(control<QRadioButton>(sheet, selected).isChecked()) << stored;
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtCurrentness").isEnabled(), editable) << stored;
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(TimePeriodSheet, OtherCurrentnessIsTypedText)
{
    auto &sheet = open();
    // The currentness reference controls are on the sheet's second tab.
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    // Choosing Other empties the field and moves the focus into it, ready for typing.
    click(sheet, "RBtnOther");
    auto &edit = control<QLineEdit>(sheet, "EdtCurrentness");
    EXPECT_EQ(edit.text(), QString());
    EXPECT_TRUE(edit.hasFocus());
    QTest::keyClicks(&edit, QStringLiteral("as of survey"));
    // Applying stores the typed text itself as the currentness value.
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtCurrentness").Value, "as of survey");

    // A fixed reference fills in its own text and locks the field.
    click(sheet, "RadioButton2");
    EXPECT_EQ(edit.text(), QStringLiteral("Ground Condition"));
    EXPECT_FALSE(edit.isEnabled());
    // Typing a fixed reference selects its button.
    click(sheet, "RBtnOther");
    QTest::keyClicks(&edit, QStringLiteral("Publication Date"));
    EXPECT_TRUE(control<QRadioButton>(sheet, "RadioButton1").isChecked());
}

} // namespace
} // namespace tarnwick::testing
