// The "Selections" or "Other" choice, on the sheets that use it.

#include "sections/entity/Attribute.h"
#include "sections/identification/SheetOnElement.h"

#include <QComboBox>
#include <QRadioButton>

namespace tarnwick::testing {
namespace {

using Frequency = SheetOnElement<TAttributeMeasurementFrequencyDlgSection>;

struct Shown {
    bool selections;
    QString listed;
    QString typed;
};

// What the sheet shows for a stored value, and what OK without a change
// stores again.
TEST_F(Frequency, AStoredValueOpensUnderItsButtonAndIsKept)
{
    const std::vector<std::pair<std::string, Shown>> cases{
        {"", {true, "", ""}},
        {"Irregular", {true, "Irregular", ""}},
        // The list's entries are compared exactly.
        {"irregular", {false, "", "irregular"}},
        {"Every spring", {false, "", "Every spring"}},
    };
    for (const auto &[stored, shown] : cases) {
        bound("EdtAttributeMeasurementFrequency").Value = stored;
        auto &sheet = open<TFrmPropertiesPages>();
        auto &list = control<QComboBox>(sheet, "CmboEnumerated");
        auto &typed = control<QLineEdit>(sheet, "EdtAttributeMeasurementFrequencyDisplay");
        EXPECT_EQ(control<QRadioButton>(sheet, "RBtnEnumerated").isChecked(), shown.selections) << stored;
        EXPECT_EQ(control<QRadioButton>(sheet, "RBtnOther").isChecked(), !shown.selections) << stored;
        EXPECT_EQ(list.currentText(), shown.listed) << stored;
        EXPECT_EQ(list.isEnabled(), shown.selections) << stored;
        EXPECT_EQ(typed.text(), shown.typed) << stored;
        EXPECT_EQ(typed.isEnabled(), !shown.selections) << stored;
        EXPECT_FALSE(sheet.isChanged()) << stored;
        EXPECT_FALSE(control<QLineEdit>(sheet, "EdtAttributeMeasurementFrequency").isVisibleTo(&sheet));
        ok(sheet);
        EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, stored);
    }
}

TEST_F(Frequency, TheChosenButtonDecidesWhatIsStored)
{
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Attribute Measurement Frequency"));
    auto &list = control<QComboBox>(sheet, "CmboEnumerated");
    QStringList entries;
    for (int index = 0; index < list.count(); ++index)
        entries << list.itemText(index);
    EXPECT_EQ(entries, (QStringList{"Unknown", "As needed", "Irregular", "None planned"}));
    EXPECT_EQ(list.toolTip(), QStringLiteral("Pick Value from the List"));

    chooseEntry(list, QStringLiteral("As needed"));
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "As needed");

    // "Other" takes the list's choice away; the typed text is stored.
    click(sheet, "RBtnOther");
    EXPECT_EQ(list.currentIndex(), -1);
    auto &typed = control<QLineEdit>(sheet, "EdtAttributeMeasurementFrequencyDisplay");
    EXPECT_EQ(typed.toolTip(), QStringLiteral("Enter Text"));
    typeInto(sheet, "EdtAttributeMeasurementFrequencyDisplay", QStringLiteral("Each spring"));
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "Each spring");

    // Back to "Selections" with nothing chosen: the typed text goes.
    click(sheet, "RBtnEnumerated");
    EXPECT_EQ(typed.text(), QString());
    EXPECT_FALSE(typed.isEnabled());
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "");

    chooseEntry(list, QStringLiteral("None planned"));
    click(sheet, "BtnCancel");
    deleteClosedSheets();
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "");
}

} // namespace
} // namespace tarnwick::testing
