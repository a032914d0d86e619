#include "SheetOnElement.h"

#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "sections/identification/FrmTimePeriod.h"
#include "sections/identification/IdentificationElements.h"

#include <QRadioButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

class TimePeriodSheet : public ::testing::Test {
protected:
    TestSheetHost host;
    ScriptedPrompts prompts;
    TTimePerContentDlgSection timePeriod;

    TFrmTimePeriod &open() { return openSheet<TFrmTimePeriod>(host, timePeriod); }
    TControlGrid &grid(QWidget &sheet, const char *name) { return control<TControlGrid>(sheet, name); }
    std::string written()
    {
        timePeriod.UpdateFillState();
        StringTextWriter file;
        timePeriod.WriteMetadata(file, 0);
        return file.text();
    }
};

TEST_F(TimePeriodSheet, AnUnknownSingleDateIsACompleteTimePeriod)
{
    auto &sheet = open();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnSingle").isChecked());
    grid(sheet, "CtrlGridSingle").setCellText(0, 0, QStringLiteral("Unknown"));
    click(sheet, "BtnApply");
    EXPECT_EQ(written(), "\tTime_Period_Information:\r\n\t\tSingle_Date/Time:\r\n\t\t\tCalendar_Date: Unknown\r\n"
                         "\tCurrentness_Reference: Publication Date\r\n");
}

TEST_F(TimePeriodSheet, SwitchingAlternativesDiscardsTheOthers)
{
    auto &sheet = open();
    click(sheet, "RBtnRange");
    grid(sheet, "CtrlGridRange").setCellText(0, 0, QStringLiteral("19950100"));
    grid(sheet, "ControlGridRangeEndDate").setCellText(0, 0, QStringLiteral("Present"));
    click(sheet, "BtnApply");
    EXPECT_NE(written().find("Range_of_Dates/Times:\r\n\t\t\tBeginning_Date: 19950100\r\n\t\t\tEnding_Date: Present"),
              std::string::npos)
        << written();

    click(sheet, "RBtnSingle");
    EXPECT_TRUE(control<QWidget>(sheet, "CtrlGridRange").isHidden());
    grid(sheet, "CtrlGridSingle").setCellText(0, 0, QStringLiteral("19960704"));
    click(sheet, "BtnApply");
    EXPECT_EQ(written().find("Range_of_Dates/Times"), std::string::npos) << written();
    EXPECT_NE(written().find("Calendar_Date: 19960704"), std::string::npos);

    click(sheet, "RBtnRange");
    EXPECT_EQ(grid(sheet, "CtrlGridRange").cellText(0, 0), QString());
    EXPECT_EQ(grid(sheet, "CtrlGridSingle").cellText(0, 0), QString());
}

TEST_F(TimePeriodSheet, MultipleDatesNeedTwoAndReopenOnTheirAlternative)
{
    auto &sheet = open();
    click(sheet, "RBtnMult");
    auto &dates = grid(sheet, "CtrlGridMultiple");
    dates.setCellText(0, 0, QStringLiteral("19950101"));
    dates.setCellText(0, 1, QStringLiteral("1200"));
    click(sheet, "BtnApply");
    EXPECT_EQ(written().find("Time_Period_Information"), std::string::npos) << written();

    click(sheet, "BtnNewMult");
    dates.setCellText(1, 0, QStringLiteral("19960101"));
    click(sheet, "BtnOk");
    EXPECT_NE(written().find("\t\tMultiple_Dates/Times:\r\n\t\t\tCalendar_Date: 19950101\r\n\t\t\tTime_of_Day: 1200\r\n"
                             "\t\t\tCalendar_Date: 19960101\r\n"),
              std::string::npos)
        << written();
    deleteClosedSheets();

    auto &reopened = open();
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnMult").isChecked());
    EXPECT_EQ(grid(reopened, "CtrlGridMultiple").rowCount(), 3);
}

TEST_F(TimePeriodSheet, AStoredRangeReopensWithBothEnds)
{
    auto &sheet = open();
    click(sheet, "RBtnRange");
    grid(sheet, "CtrlGridRange").setCellText(0, 0, QStringLiteral("19950100"));
    grid(sheet, "ControlGridRangeEndDate").setCellText(0, 0, QStringLiteral("19970000"));
    click(sheet, "BtnOk");
    deleteClosedSheets();

    auto &reopened = open();
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnRange").isChecked());
    EXPECT_EQ(grid(reopened, "CtrlGridRange").cellText(0, 0), QStringLiteral("19950100"));
    EXPECT_EQ(grid(reopened, "ControlGridRangeEndDate").cellText(0, 0), QStringLiteral("19970000"));
}

TEST_F(TimePeriodSheet, CurrentnessReferenceSelectsItsButton)
{
    struct Case {
        const char *stored;
        const char *selected;
        bool editable;
    };
    for (const auto &[stored, selected, editable] : {Case{"Ground Condition", "RadioButton2", false},
                                                     Case{"as of survey", "RBtnOther", true},
                                                     Case{"", "RadioButton1", false}}) {
        dynamic_cast<TMetaItem &>(*timePeriod.FindByName("EdtCurrentness")).Value = stored;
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
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    click(sheet, "RBtnOther");
    auto &edit = control<QLineEdit>(sheet, "EdtCurrentness");
    EXPECT_EQ(edit.text(), QString());
    QTest::keyClicks(&edit, QStringLiteral("as of survey"));
    click(sheet, "BtnApply");
    EXPECT_EQ(dynamic_cast<TMetaItem &>(*timePeriod.FindByName("EdtCurrentness")).Value, "as of survey");

    click(sheet, "RadioButton2");
    EXPECT_EQ(edit.text(), QStringLiteral("Ground Condition"));
    EXPECT_FALSE(edit.isEnabled());
}

} // namespace
} // namespace tarnwick::testing
