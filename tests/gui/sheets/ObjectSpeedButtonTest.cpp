/*
 * Checks the button beside a sheet's edit box that sets or clears the edit's value. For Lat or
 * Long the button runs a coordinate dialog and writes the formatted value only on OK. For an empty
 * or Date type it clears the edit without a dialog. enterFrom fills the edit from a given dialog's
 * text on OK. ValueEdit pairs an edit with its button, and DialogScript answers each dialog the
 * button runs.
 */
#include "sheets/ObjectSpeedButton.h"
#include "controls/GuiTestSupport.h"
#include "controls/StupidDateDlg.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A sheet's edit box with its "New Value" or "Clear Value" button.
struct ValueEdit {
    explicit ValueEdit(const QString &type)
    {
        // A starting value lets a cancelled dialog be seen to leave the edit unchanged.
        edit.setText("+01.000000");
        button.setMycomponent(&edit);
        button.setMyType(type);
        // The click is connected to enterValue here, so the tests' mouse clicks go through it.
        QObject::connect(&button, &QToolButton::clicked, &button, &TObjectSpeedButton::enterValue);
    }

    QLineEdit edit;
    TObjectSpeedButton button;
};

// Types into whichever coordinate field the dialog shows.
void enterDegrees(QDialog &dialog)
{
    const std::pair<const char *, QString> degrees[]{{"EdtLatitude", "45.5"},
                                                     {"EdtLongitude", "122.25"}};
    for (const auto &[field, keys] : degrees) {
        // Only the field that the running dialog has is typed into; the other name finds nothing
        // and is passed over.
        if (auto *edit = dialog.findChild<QLineEdit *>(field))
            typeInto(*edit, keys);
    }
}

TEST(ObjectSpeedButton, ValueButtonsFillTheirEditOnOkOnly)
{
    struct Case {
        QString type;
        DialogScript::Answer answer;
        QString text;
    };
    // Typed degrees come back signed with six decimals: 45.5 becomes +45.500000 and 122.25 becomes
    // +122.250000.
    const std::vector<Case> cases{
        {"Lat", DialogScript::Answer::Ok, "+45.500000"},
        {"Long", DialogScript::Answer::Ok, "+122.250000"},
        {"Lat", DialogScript::Answer::Cancel, "+01.000000"},
        {"Long", DialogScript::Answer::Cancel, "+01.000000"},
    };
    for (const auto &c : cases) {
        DialogScript prompts(enterDegrees, c.answer);
        ValueEdit value(c.type);
        QTest::mouseClick(&value.button, Qt::LeftButton);
        // Each click runs exactly one dialog, whether it is answered with OK or Cancel.
        EXPECT_EQ(prompts.dialogsRun(), 1);
        EXPECT_EQ(value.edit.text(), c.text) << c.type.toStdString();
    }
}

TEST(ObjectSpeedButton, ClearValueEmptiesItsEditWithoutAsking)
{
    for (const QString &type : {QString(), QString("Date")}) {
        DialogScript prompts;
        ValueEdit value(type);
        QTest::mouseClick(&value.button, Qt::LeftButton);
        // No dialog is run for these types, yet the edit is emptied.
        EXPECT_EQ(prompts.dialogsRun(), 0);
        EXPECT_EQ(value.edit.text(), "");
    }
}

TEST(ObjectSpeedButton, NewDateFillsItsEditFromTheDateDialog)
{
    for (auto answer : {DialogScript::Answer::Ok, DialogScript::Answer::Cancel}) {
        DialogScript prompts(
            [](QDialog &dialog) {
                childOf<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1998, 4, 30));
                click(childOf<QCheckBox>(dialog, "ChkDay"));
            },
            answer);
        QLineEdit edit("19000101");
        TObjectSpeedButton button;
        button.setMycomponent(&edit);
        TStupidDateDlg dialog;
        // enterFrom takes the dialog and a function that reads its result, so the button fills the
        // edit from any dialog that gives text.
        button.enterFrom(dialog, [&dialog] { return dialog.GetDateText(); });
        // After the script clicks ChkDay, the text holds only year and month of the chosen date,
        // while Cancel leaves the starting text.
        EXPECT_EQ(edit.text(), answer == DialogScript::Answer::Ok ? "199804" : "19000101");
    }
}

} // namespace
} // namespace tarnwick
