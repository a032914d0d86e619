/*
 * Tests the date dialogs through their child widgets, found by object name and worked as a user
 * works them: the month list, the year box, the calendar, the month and day check boxes, the
 * unknown box and the date, unknown and present radio buttons. Tests that need a modal run install
 * a DialogScript whose fill-in calls pickDate and sets the boxes. They then run the dialog through
 * userPrompts().execDialog and read GetDateText afterwards. The other tests drive a dialog
 * directly and check its widgets at once.
 */
#include "GuiTestSupport.h"
#include "controls/TimePeriodDateDialogs.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Picks a day as a user does: the month from the list, the year typed into
// the year box, the day in the calendar.
void pickDate(QDialog &dialog, const QDate &date)
{
    // Home selects January, then one Down follows for each month after it, so March takes two
    // presses and lands on index 2.
    auto &month = childOf<QComboBox>(dialog, "CmbMonth");
    month.setFocus();
    QTest::keyClick(&month, Qt::Key_Home);
    for (int i = 1; i < date.month(); ++i)
        QTest::keyClick(&month, Qt::Key_Down);
    auto &year = childOf<QSpinBox>(dialog, "SpinYear");
    year.setFocus();
    // Selecting all first makes the typed digits replace the year instead of adding to it.
    year.selectAll();
    QTest::keyClicks(&year, QString::number(date.year()));
    auto &calendar = childOf<QCalendarWidget>(dialog, "Calendar");
    // The calendar must already show the chosen month and year, so these checks prove that the
    // list and the box moved it before the day is set directly.
    ASSERT_EQ(calendar.monthShown(), date.month());
    ASSERT_EQ(calendar.yearShown(), date.year());
    calendar.setSelectedDate(date);
}

TEST(DateDialog, StartsOnTodayWithTheMonthNamesAndSundayFirst)
{
    TStupidDateDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "New Date");
    const auto &month = childOf<QComboBox>(dialog, "CmbMonth");
    QStringList names;
    for (int i = 0; i < month.count(); ++i)
        names.append(month.itemText(i));
    // The list holds twelve entries in calendar order, with index 0 for January, which is why
    // currentIndex is compared with month() - 1.
    EXPECT_EQ(names, QStringList({"January", "Februrary", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"}));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(month.currentIndex(), today.month() - 1);
    EXPECT_EQ(childOf<QSpinBox>(dialog, "SpinYear").value(), today.year());
    const auto &calendar = childOf<QCalendarWidget>(dialog, "Calendar");
    EXPECT_EQ(calendar.selectedDate(), today);
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
}

TEST(DateDialog, MonthListAndYearBoxMoveTheCalendarKeepingTheDay)
{
    TStupidDateDlg dialog;
    auto &calendar = childOf<QCalendarWidget>(dialog, "Calendar");
    // Day 31 is picked so that moving to February has to clamp the day.
    calendar.setSelectedDate(QDate(2023, 1, 31));
    auto &month = childOf<QComboBox>(dialog, "CmbMonth");
    EXPECT_EQ(month.currentIndex(), 0);

    month.setFocus();
    QTest::keyClick(&month, Qt::Key_Down);
    // February 2023 has no 29th, so day 31 becomes 28, the last day of that month.
    EXPECT_EQ(calendar.selectedDate(), QDate(2023, 2, 28));

    auto &year = childOf<QSpinBox>(dialog, "SpinYear");
    year.setFocus();
    QTest::keyClick(&year, Qt::Key_Up);
    // One step up to 2024 keeps day 28 even though 2024 has a February 29, so the day carried on
    // is the clamped one, not the 31 picked first.
    EXPECT_EQ(calendar.selectedDate(), QDate(2024, 2, 28));
}

TEST(DateDialog, MonthAndDayBoxesLeaveThemOut)
{
    struct Case {
        bool month, day;
        QString text;
    };
    // Clearing the month box drops both month and day, whatever the day box says, so the last two
    // cases both give 1996; clearing only the day box turns 19960314 into 199603.
    const std::vector<Case> cases{
        {true, true, "19960314"},
        {true, false, "199603"},
        {false, true, "1996"},
        {false, false, "1996"},
    };
    for (const auto &c : cases) {
        DialogScript prompts([&](QDialog &dialog) {
            pickDate(dialog, QDate(1996, 3, 14));
            for (auto [name, checked] : {std::pair{"ChkMonth", c.month}, {"ChkDay", c.day}}) {
                auto &box = childOf<QCheckBox>(dialog, name);
                // Clicking only when the box differs leaves each case in its wanted state,
                // whatever state the dialog starts in.
                if (box.isChecked() != checked)
                    QTest::mouseClick(&box, Qt::LeftButton);
            }
        });
        TStupidDateDlg dialog;
        ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.GetDateText(), c.text);
    }
}

TEST(DateDialog, OpensOnTheDateItIsGivenOrElseOnToday)
{
    struct Case {
        QString given;
        QDate opensOn;
        bool month, day;
    };
    // The given text's length decides the opening date and boxes: eight digits give the full date,
    // six open on day 1 with the day box cleared, and four open on January 1 with both cleared.
    // Text that is not digits, or empty, falls back to today with both boxes checked.
    const std::vector<Case> cases{
        {"19961014", QDate(1996, 10, 14), true, true},
        {"199610", QDate(1996, 10, 1), true, false},
        {"1996", QDate(1996, 1, 1), false, false},
        {"Unknown", QDate::currentDate(), true, true},
        {"", QDate::currentDate(), true, true},
    };
    for (const auto &c : cases) {
        TStupidDateDlg dialog;
        dialog.openOn(c.given);
        EXPECT_EQ(childOf<QCalendarWidget>(dialog, "Calendar").selectedDate(), c.opensOn) << c.given.toStdString();
        EXPECT_EQ(childOf<QCheckBox>(dialog, "ChkMonth").isChecked(), c.month) << c.given.toStdString();
        EXPECT_EQ(childOf<QCheckBox>(dialog, "ChkDay").isChecked(), c.day) << c.given.toStdString();
        EXPECT_EQ(childOf<QComboBox>(dialog, "CmbMonth").currentIndex(), c.opensOn.month() - 1);
        EXPECT_EQ(childOf<QSpinBox>(dialog, "SpinYear").value(), c.opensOn.year());
    }
}

TEST(DateDialog, UnknownBoxSetsTheCalendarAside)
{
    TTimePeriodStupidDateDlg dialog;
    auto &unknown = childOf<QCheckBox>(dialog, "ChkUnknown");
    const QList<QWidget *> dateControls{
        &childOf<QWidget>(dialog, "CmbMonth"), &childOf<QWidget>(dialog, "SpinYear"),
        &childOf<QWidget>(dialog, "Calendar"), &childOf<QWidget>(dialog, "ChkMonth"),
        &childOf<QWidget>(dialog, "ChkDay")};
    // A date is set first so the later text shows that checking unknown and clearing it again
    // keeps the date.
    childOf<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(2010, 6, 1));

    unknown.setChecked(true);
    EXPECT_EQ(dialog.GetDateText(), "Unknown");
    for (QWidget *control : dateControls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    unknown.setChecked(false);
    // The calendar kept 2010-06-01 while it was set aside, so clearing the box gives that date
    // back.
    EXPECT_EQ(dialog.GetDateText(), "20100601");
    for (QWidget *control : dateControls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST(DateDialog, PresentDateOffersDateUnknownAndPresent)
{
    TTimePeriodStupidPresentDateDlg dialog;
    // The dialog is shown and active because the cases click the radio buttons with the mouse.
    showActive(dialog);
    childOf<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1987, 11, 5));
    auto &calendar = childOf<QWidget>(dialog, "Calendar");
    EXPECT_TRUE(childOf<QRadioButton>(dialog, "RBtnDate").isChecked());

    struct Case {
        const char *button;
        QString text;
        bool calendarEnabled;
    };
    // Date is chosen twice, after present and after unknown, to show that leaving it keeps
    // 1987-11-05 and brings back both the text and the enabled calendar.
    const std::vector<Case> cases{
        {"RBtnPresent", "Present", false},
        {"RBtnDate", "19871105", true},
        {"RBtnUnknown", "Unknown", false},
        {"RBtnDate", "19871105", true},
    };
    for (const auto &c : cases) {
        click(childOf<QRadioButton>(dialog, c.button));
        EXPECT_EQ(dialog.GetDateText(), c.text) << c.button;
        EXPECT_EQ(calendar.isEnabled(), c.calendarEnabled) << c.button;
        // The day box follows the calendar and is open only while the date button is chosen.
        EXPECT_EQ(childOf<QWidget>(dialog, "ChkDay").isEnabled(), c.calendarEnabled) << c.button;
    }
}

} // namespace
} // namespace tarnwick
