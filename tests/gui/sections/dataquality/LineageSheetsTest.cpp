/*
 * Tests two lineage sheets. On the type of source media sheet, a radio choice sets whether the
 * medium comes from a fixed list or from free text under "Other". On the process date sheet, radio
 * buttons choose a date, "Unknown" or "Not complete", and tool buttons open date and time dialogs
 * or clear the fields. Most tests write a stored value into the model with item(...).Value before
 * opening the sheet. They then compare what the controls show and read the value back after OK or
 * Apply. node(...).OverlayIndex shows whether the section counts as complete.
 */
#include "controls/GuiTestSupport.h"
#include "controls/StupidDateDlg.h"
#include "controls/TimeDialog.h"
#include "sections/SectionSheetFixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QToolButton>

namespace tarnwick::testing {
namespace {

using LineageSheets = SectionSheetFixture;

// Paths to the sheets of the first source and the first process step, shared by the tests below.
const NodePath media{"Data Quality", "Lineage", "Source Information", "Source Information 1", "Type of Source Media"};
const NodePath processDate{"Data Quality", "Lineage", "Process Step", "Process Step 1", "Process Date"};

// What the type of source media sheet shows.
struct MediaShown {
    // Whether the "Selections" radio button is checked.
    bool selections;
    // Text of the list's combo box.
    QString entry;
    // Text of the "Other" line edit.
    QString other;
};

// Reads the three controls at once, so a case compares them as one expected value.
MediaShown mediaShown(QWidget &sheet)
{
    return {control<QRadioButton>(sheet, "RBtnEnumerated").isChecked(),
            control<QComboBox>(sheet, "CmboEnumerated").currentText(),
            control<QLineEdit>(sheet, "EdtTypeSourceMediaDisplay").text()};
}

// A stored medium of the list is chosen in it; any other text, a blank or
// a capital letter apart, shows under "Other"; OK keeps it as stored.
TEST_F(LineageSheets, ATypeOfSourceMediaLoadsUnderItsChoiceAndStaysAsStored)
{
    struct Case {
        std::string stored;
        MediaShown shown;
    };
    // Only an exact list entry is chosen in the list: "paper " with its trailing blank and "Paper"
    // with its capital go under "Other"; an empty value stays under "Selections" with nothing
    // chosen.
    const std::vector<Case> cases{
        {"", {true, "", ""}},
        {"paper", {true, "paper", ""}},
        {"CD-ROM", {true, "CD-ROM", ""}},
        {"paper ", {false, "", "paper "}},
        {"Paper", {false, "", "Paper"}},
        {"punched cards", {false, "", "punched cards"}},
    };
    for (const auto &c : cases) {
        // The value is put in the model before opening so the sheet loads it.
        item(media, "EdtTypeSourceMedia").Value = c.stored;
        auto &sheet = open(media);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Type of Source Media"));
        const auto shown = mediaShown(sheet);
        EXPECT_EQ(shown.selections, c.shown.selections) << c.stored;
        EXPECT_EQ(control<QRadioButton>(sheet, "RBtnOther").isChecked(), !c.shown.selections) << c.stored;
        EXPECT_EQ(shown.entry, c.shown.entry) << c.stored;
        EXPECT_EQ(shown.other, c.shown.other) << c.stored;
        EXPECT_EQ(control<QComboBox>(sheet, "CmboEnumerated").isEnabled(), c.shown.selections) << c.stored;
        EXPECT_EQ(control<QLineEdit>(sheet, "EdtTypeSourceMediaDisplay").isEnabled(), !c.shown.selections)
            << c.stored;
        // OK on an untouched sheet writes back exactly what was loaded, so "paper " keeps its
        // trailing blank.
        ok(sheet);
        EXPECT_EQ(item(media, "EdtTypeSourceMedia").Value, c.stored);
    }
}

TEST_F(LineageSheets, TheUsersPickOrTextIsTheTypeOfSourceMedia)
{
    auto &sheet = open(media);
    chooseEntry(control<QComboBox>(sheet, "CmboEnumerated"), QStringLiteral("microfilm"));
    click(sheet, "BtnApply");
    EXPECT_EQ(item(media, "EdtTypeSourceMedia").Value, "microfilm");
    // Once a medium is stored, the node's overlay shows it complete; the empty value at the end
    // returns it to None.
    EXPECT_EQ(node(media).OverlayIndex, NodeOverlay::Complete);

    // "Other" starts from the stored value and takes what is typed.
    click(sheet, "RBtnOther");
    // Switching to "Other" copies the stored "microfilm" into the edit and clears the combo box.
    EXPECT_EQ(mediaShown(sheet).other, QStringLiteral("microfilm"));
    EXPECT_EQ(mediaShown(sheet).entry, QString());
    typeInto(control<QLineEdit>(sheet, "EdtTypeSourceMediaDisplay"), QStringLiteral("punched cards"));
    click(sheet, "BtnApply");
    EXPECT_EQ(item(media, "EdtTypeSourceMedia").Value, "punched cards");

    // Back under "Selections" with no entry chosen the medium is empty.
    click(sheet, "RBtnEnumerated");
    // Switching back empties the "Other" text; with no list entry chosen, OK stores an empty
    // medium.
    EXPECT_EQ(mediaShown(sheet).other, QString());
    ok(sheet);
    EXPECT_EQ(item(media, "EdtTypeSourceMedia").Value, "");
    EXPECT_EQ(node(media).OverlayIndex, NodeOverlay::None);
}

// What the process date sheet shows: the chosen kind of date, the date,
// and whether "New Date" and "Clear Date" may be pressed.
struct DateShown {
    // Object name of the one radio button expected to be checked.
    const char *button;
    // Text expected in the date field.
    QString date;
    // Whether "New Date" and "Clear Date" are expected to be enabled.
    bool dateButtons;
};

void expectDateShown(QWidget &sheet, const DateShown &expected, const std::string &where)
{
    // Exactly the button named in expected is checked and the other two are not, compared by
    // object name.
    for (const char *button : {"RadioButtonDate", "RadioButtonUnknown", "RadioButtonNotComplete"})
        EXPECT_EQ(control<QRadioButton>(sheet, button).isChecked(), std::string(button) == expected.button)
            << where << " " << button;
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtProcessDate").text(), expected.date) << where;
    // ObjectSpeedButton1 and ObjectSpeedButton2 are the two date buttons, and both follow the same
    // flag.
    EXPECT_EQ(control<QToolButton>(sheet, "ObjectSpeedButton1").isEnabled(), expected.dateButtons) << where;
    EXPECT_EQ(control<QToolButton>(sheet, "ObjectSpeedButton2").isEnabled(), expected.dateButtons) << where;
}

// The stored date chooses its button in any letter case and loads as it is.
TEST_F(LineageSheets, AProcessDateChoosesItsKindWithoutChangingIt)
{
    // "UNKNOWN" and "not Complete" pick their buttons as "Unknown" and "Not complete" do, yet load
    // and store unchanged.
    const std::vector<std::pair<std::string, DateShown>> cases{
        {"", {"RadioButtonDate", "", true}},
        {"19970115", {"RadioButtonDate", "19970115", true}},
        {"Unknown", {"RadioButtonUnknown", "Unknown", false}},
        {"UNKNOWN", {"RadioButtonUnknown", "UNKNOWN", false}},
        {"Not complete", {"RadioButtonNotComplete", "Not complete", false}},
        {"not Complete", {"RadioButtonNotComplete", "not Complete", false}},
    };
    for (const auto &[stored, shown] : cases) {
        item(processDate, "EdtProcessDate").Value = stored;
        auto &sheet = open(processDate);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Process Date and Time"));
        expectDateShown(sheet, shown, stored);
        ok(sheet);
        EXPECT_EQ(item(processDate, "EdtProcessDate").Value, stored);
    }
}

TEST_F(LineageSheets, TheDateKindsWriteTheStandardsWordsAndDateTakesThemBack)
{
    auto &sheet = open(processDate);
    click(sheet, "RadioButtonUnknown");
    // Choosing a kind writes its word into the date field and disables the date buttons.
    expectDateShown(sheet, {"RadioButtonUnknown", "Unknown", false}, "Unknown");
    click(sheet, "RadioButtonNotComplete");
    expectDateShown(sheet, {"RadioButtonNotComplete", "Not complete", false}, "Not Complete");
    click(sheet, "BtnApply");
    EXPECT_EQ(item(processDate, "EdtProcessDate").Value, "Not complete");
    click(sheet, "RadioButtonDate");
    // Choosing "Date" after "Not complete" empties the field, since that word is not a date.
    expectDateShown(sheet, {"RadioButtonDate", "", true}, "Date");

    // The date dialog's answer checks the dialog's type, picks 1997-01-15 and accepts; the
    // returned result lets the sheet see it as accepted.
    prompts.dialogAnswer = [](QDialog &dialog) {
        EXPECT_NE(qobject_cast<TStupidDateDlg *>(&dialog), nullptr);
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(1997, 1, 15));
        dialog.accept();
        return dialog.result();
    };
    // The calendar's choice arrives in the date field as "19970115".
    click(sheet, "ObjectSpeedButton1");
    prompts.dialogAnswer = okAfter([](QDialog &dialog) {
        EXPECT_NE(qobject_cast<TTimeDialog *>(&dialog), nullptr);
        tarnwick::typeInto(control<QLineEdit>(dialog, "EdtTime"), QStringLiteral("14300000"));
    });
    // ObjectSpeedButton3 opens the time dialog, whose typed "14300000" is stored as typed.
    click(sheet, "ObjectSpeedButton3");
    click(sheet, "BtnApply");
    EXPECT_EQ(item(processDate, "EdtProcessDate").Value, "19970115");
    EXPECT_EQ(item(processDate, "EdtProcessTime").Value, "14300000");
    EXPECT_EQ(node(processDate).OverlayIndex, NodeOverlay::Complete);

    // "Date" keeps a date; the clear buttons empty their fields.
    click(sheet, "RadioButtonDate");
    // Clicking "Date" while a real date is shown keeps that date.
    expectDateShown(sheet, {"RadioButtonDate", "19970115", true}, "Date again");
    // ObjectSpeedButton4 empties the time and ObjectSpeedButton2 the date, so OK stores both
    // empty.
    click(sheet, "ObjectSpeedButton4");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtProcessTime").text(), QString());
    click(sheet, "ObjectSpeedButton2");
    ok(sheet);
    EXPECT_EQ(item(processDate, "EdtProcessDate").Value, "");
    EXPECT_EQ(item(processDate, "EdtProcessTime").Value, "");
}

} // namespace
} // namespace tarnwick::testing
