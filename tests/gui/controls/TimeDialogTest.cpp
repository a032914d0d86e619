/*
 * Tests the time dialogs. enterTime picks a kind by radio button and types the time; for the
 * differential kind it also picks the sign and types the offset. Under a DialogScript, GetTimeText
 * is read after OK. Other tests check what fields show after Tab, which controls each kind opens,
 * the unknown box, Enter and Cancel.
 */
#include "GuiTestSupport.h"
#include "controls/TimePeriodTimeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Object names of the three kind buttons. enterTime compares kind pointers with WithDifferential,
// so cases must pass these constants and not equal literals.
const char *const LocalTime = "RBtnLocal";
const char *const WithDifferential = "RBtnDifferential";
const char *const UniversalTime = "RBtnUniversal";

struct TimeEntry {
    const char *kind;
    QString time;         // keys typed into the time field
    int signIndex = 0;    // 0 "+", 1 "-"
    QString differential; // keys typed into the differential field
};

void enterTime(QDialog &dialog, const TimeEntry &entry)
{
    // The kind is clicked first because the sign box and the differential field are enabled only
    // for the differential kind.
    click(childOf<QRadioButton>(dialog, entry.kind));
    typeInto(childOf<QLineEdit>(dialog, "EdtTime"), entry.time);
    // For the other kinds, the sign and differential stay untouched and closed.
    if (entry.kind != WithDifferential)
        return;
    auto &sign = childOf<QComboBox>(dialog, "CmbSign");
    sign.setFocus();
    QTest::keyClick(&sign, Qt::Key_Home);
    for (int i = 0; i < entry.signIndex; ++i)
        QTest::keyClick(&sign, Qt::Key_Down);
    typeInto(childOf<QLineEdit>(dialog, "EdtDifferential"), entry.differential);
}

TEST(TimeDialog, ReturnsTheTimeTextOfEachKind)
{
    struct Case {
        TimeEntry entry;
        QString text;
    };
    // Texts are eight digits, with short entries padded by zeros (1430 gives 14300000). The
    // differential kind adds a sign and four digits, and universal time adds Z. A 13-hour
    // differential reads +0000, and hour 24 stays on its own but with 30 minutes keeps only the
    // minutes.
    const std::vector<Case> cases{
        {{LocalTime, "14300000"}, "14300000"},
        {{LocalTime, "1430"}, "14300000"},
        {{WithDifferential, "14300000", 1, "0500"}, "14300000-0500"},
        {{WithDifferential, "0830", 0, "13"}, "08300000+0000"},
        {{UniversalTime, "23595999"}, "23595999Z"},
        {{LocalTime, ""}, "00000000"},
        // 9_:30 is read as hours 90.
        {{LocalTime, "9 30"}, "00300000"},
        {{LocalTime, "24"}, "24000000"},
        {{LocalTime, "243"}, "00300000"},
    };
    for (const auto &c : cases) {
        DialogScript prompts([&](QDialog &dialog) { enterTime(dialog, c.entry); });
        TTimeDialog dialog;
        ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.GetTimeText(), c.text) << c.entry.time.toStdString();
    }
}

TEST(TimeDialog, EnterConfirmsWithoutLeavingTheField)
{
    TTimeDialog dialog;
    showActive(dialog);
    auto &time = childOf<QLineEdit>(dialog, "EdtTime");
    typeInto(time, "2575");
    // Return accepts while the focus is still in the field, and 25:75 is still turned into all
    // zeros.
    QTest::keyClick(&time, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetTimeText(), "00000000");
}

TEST(TimeDialog, LeavingAFieldShowsItsNormalizedValue)
{
    TTimeDialog dialog;
    showActive(dialog);
    click(childOf<QRadioButton>(dialog, WithDifferential));
    // 25 hours give all zeros, 75 minutes drop to zero while 1075 keeps its 10 hours, and 75
    // hundredths survive. A 13-hour differential shows 00:00, while 12 hours stays.
    expectShownAfterLeaving(dialog, {
                                        {"EdtTime", "", "00:00:00.00"},
                                        {"EdtTime", "25", "00:00:00.00"},
                                        {"EdtTime", "24", "24:00:00.00"},
                                        {"EdtTime", "243", "00:30:00.00"},
                                        {"EdtTime", "1075", "10:00:00.00"},
                                        {"EdtTime", "10000075", "10:00:00.75"},
                                        {"EdtDifferential", "13", "00:00"},
                                        {"EdtDifferential", "123", "00:30"},
                                        {"EdtDifferential", "12", "12:00"},
                                    });
}

TEST(TimeDialog, KindDecidesWhetherSignAndDifferentialAreOpen)
{
    TTimeDialog dialog;
    showActive(dialog);
    auto &sign = childOf<QComboBox>(dialog, "CmbSign");
    auto &differential = childOf<QLineEdit>(dialog, "EdtDifferential");
    EXPECT_TRUE(childOf<QRadioButton>(dialog, LocalTime).isChecked());
    EXPECT_FALSE(sign.isEnabled());
    // A closed sign box shows no entry (index -1) and opens on "+".
    EXPECT_EQ(sign.currentIndex(), -1);
    EXPECT_FALSE(differential.isEnabled());
    EXPECT_EQ(dialog.GetTimeKind(), "Local Time");

    click(childOf<QRadioButton>(dialog, WithDifferential));
    EXPECT_TRUE(sign.isEnabled());
    EXPECT_EQ(sign.currentText(), "+");
    EXPECT_TRUE(differential.isEnabled());
    EXPECT_EQ(dialog.GetTimeKind(), "Local Time with Time Differential Factor");
    typeInto(differential, "0500");

    click(childOf<QRadioButton>(dialog, UniversalTime));
    EXPECT_FALSE(sign.isEnabled());
    EXPECT_EQ(sign.currentIndex(), -1);
    EXPECT_FALSE(differential.isEnabled());
    // Leaving the differential kind empties the field, which shows its bare input mask again.
    EXPECT_EQ(differential.displayText(), "__:__");
    EXPECT_EQ(dialog.GetTimeKind(), "Universal Time (Greenwich Mean Time)");
}

TEST(TimeDialog, UnknownBoxSetsTheTimeAside)
{
    TTimePeriodTimeDialog dialog;
    showActive(dialog);
    auto &unknown = childOf<QCheckBox>(dialog, "ChkUnknown");
    const QList<QWidget *> timeControls{
        &childOf<QWidget>(dialog, "EdtTime"), &childOf<QWidget>(dialog, LocalTime),
        &childOf<QWidget>(dialog, WithDifferential), &childOf<QWidget>(dialog, UniversalTime)};
    const QList<QWidget *> differentialControls{&childOf<QWidget>(dialog, "CmbSign"),
                                                &childOf<QWidget>(dialog, "EdtDifferential")};
    typeInto(childOf<QLineEdit>(dialog, "EdtTime"), "1200");

    click(unknown);
    // All six controls are closed while unknown is checked.
    for (QWidget *control : timeControls + differentialControls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // Back to local time: the differential stays closed, as its kind wants.
    click(unknown);
    for (QWidget *control : timeControls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    for (QWidget *control : differentialControls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

TEST(TimeDialog, UnknownTimeAfterOk)
{
    DialogScript prompts([](QDialog &dialog) {
        typeInto(childOf<QLineEdit>(dialog, "EdtTime"), "1200");
        click(childOf<QCheckBox>(dialog, "ChkUnknown"));
    });
    TTimePeriodTimeDialog dialog;
    ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
    // Checking unknown after typing a time wins, so the text is Unknown and not 12000000.
    EXPECT_EQ(dialog.GetTimeText(), "Unknown");
}

TEST(TimeDialog, CancelComputesNoText)
{
    DialogScript prompts(
        [](QDialog &dialog) { typeInto(childOf<QLineEdit>(dialog, "EdtTime"), "1200"); },
        DialogScript::Answer::Cancel);
    TTimeDialog dialog;
    EXPECT_EQ(userPrompts().execDialog(dialog), QDialog::Rejected);
    // A cancelled dialog leaves the time text empty even though a time was typed.
    EXPECT_TRUE(dialog.GetTimeText().isEmpty());
}

} // namespace
} // namespace tarnwick
