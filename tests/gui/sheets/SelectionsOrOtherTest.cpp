// The "Selections" or "Other" choice, on the sheets that use it.

#include "sections/distribution/DigitalTransferOption.h"
#include "sections/entity/Attribute.h"
#include "sections/identification/SheetOnElement.h"

#include <QComboBox>
#include <QRadioButton>

namespace tarnwick::testing {
namespace {

using Frequency = SheetOnElement<TAttributeMeasurementFrequencyDlgSection>;

// A sheet with the choice, on an element of its own.
struct SelectionsOrOtherSheets : ::testing::Test {
    // Deletes every child window left in the host's area before the members go, so no sheet
    // outlives the sections, prompts and opener it uses.
    ~SelectionsOrOtherSheets() override
    {
        for (auto *window : host.area.subWindowList())
            delete window;
    }

    // The top-level sections, in which each test creates the section whose sheet it opens.
    TMetaDGroup sections;
    // The host is built on sections, so it must be declared after them; the opener in turn is
    // built on the host.
    TestSheetHost host{sections};
    ScriptedPrompts prompts;
    // Installs an opener for the element model while the fixture lives, so Edit on a section opens
    // its sheet in the host's area.
    InstalledOpener installed{host};
};

// A sheet to test: the section class that owns it, the name of its bound edit, and the list
// entries it should offer.
struct ChoiceSheet {
    TMetaClass section;
    const char *bound;
    QStringList entries;
};

// The expected state of the sheet: whether Selections is chosen, the list's current text, and the
// Other edit's text.
struct Shown {
    bool selections;
    QString listed;
    QString typed;
};

// What each sheet shows for a stored value, and what OK without a change
// stores again: a value outside the list is kept under "Other".
TEST_F(SelectionsOrOtherSheets, AStoredValueOpensUnderItsButtonAndIsKept)
{
    const std::vector<ChoiceSheet> sheets{
        {metaClassOf<TAttributeMeasurementFrequencyDlgSection>, "EdtAttributeMeasurementFrequency",
         {"Unknown", "As needed", "Irregular", "None planned"}},
        {metaClassOf<TOfflineMediaDlgSection>, "EdtOfflineMedia",
         {"CD-ROM", "3-1/2 inch floppy disk", "5-1/4 inch floppy disk", "9-track tape", "4 mm cartridge tape",
          "8 mm cartridge tape", "1/4 inch cartridge tape"}},
        {metaClassOf<TRecordingFormatDlgSection>, "EdtRecordingFormat",
         {"cpio", "tar", "High Sierra", "ISO 9660", "ISO 9660 with Rock Ridge extensions",
          "ISO 9660 with Apple HFS extensions"}},
        {metaClassOf<TDialupInstructionsDlgSection>, "EdtCompressionSupport", {"V.32", "V.32bis", "V.42", "V.42bis"}},
    };
    for (const auto &choice : sheets) {
        // A new section is created for each sheet, and its bound item is set before each opening.
        auto &section = sections.Create(choice.section);
        auto &stored = dynamic_cast<TMetaItem &>(*section.FindByName(choice.bound));
        // The second entry of each list serves as the listed value.
        const QString listed = choice.entries.at(1);
        // Empty and the listed entry open under Selections. The entry in upper case and free text
        // open under Other with the text in the edit, so the list is matched case by case and
        // exactly.
        const std::vector<std::pair<QString, Shown>> cases{
            {"", {true, "", ""}},
            {listed, {true, listed, ""}},
            // The list's entries are compared exactly.
            {listed.toUpper(), {false, "", listed.toUpper()}},
            {"Of our own", {false, "", "Of our own"}},
        };
        for (const auto &[value, shown] : cases) {
            // Names the bound edit and the value in every failure message.
            const auto context = std::string(choice.bound) + " " + value.toStdString();
            stored.Value = value.toStdString();
            // Edit opens the sheet through the installed opener, and the test reads the sheet back
            // from it.
            section.Edit();
            auto &sheet = *installed.opener.openedSheet();
            auto &list = control<QComboBox>(sheet, "CmboEnumerated");
            QStringList entries;
            for (int index = 0; index < list.count(); ++index)
                entries << list.itemText(index);
            EXPECT_EQ(entries, choice.entries) << context;
            // The visible Other edit is named after the bound edit with Display appended, while
            // the bound edit itself stays hidden, as checked below.
            auto &typed = control<QLineEdit>(sheet, (std::string(choice.bound) + "Display").c_str());
            EXPECT_EQ(control<QRadioButton>(sheet, "RBtnEnumerated").isChecked(), shown.selections) << context;
            EXPECT_EQ(control<QRadioButton>(sheet, "RBtnOther").isChecked(), !shown.selections) << context;
            EXPECT_EQ(list.currentText(), shown.listed) << context;
            EXPECT_EQ(list.isEnabled(), shown.selections) << context;
            EXPECT_EQ(typed.text(), shown.typed) << context;
            EXPECT_EQ(typed.isEnabled(), !shown.selections) << context;
            // Opening must not mark the sheet changed, even when the stored value was placed under
            // Other.
            EXPECT_FALSE(sheet.isChanged()) << context;
            EXPECT_FALSE(control<QLineEdit>(sheet, choice.bound).isVisibleTo(&sheet)) << context;
            // OK without a change must store the value back exactly, upper-case and free text
            // included.
            click(sheet, "BtnOk");
            deleteClosedSheets();
            EXPECT_EQ(stored.Value, value.toStdString()) << context;
        }
    }
}

// The sheet opens on an element of its own, and each Apply is checked against the value stored for
// EdtAttributeMeasurementFrequency.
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
    // Apply stores the value without closing, so the same sheet serves the next steps.
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "As needed");

    // "Other" takes the list's choice away; the typed text is stored.
    click(sheet, "RBtnOther");
    // Choosing Other clears the list's selection down to index -1.
    EXPECT_EQ(list.currentIndex(), -1);
    auto &typed = control<QLineEdit>(sheet, "EdtAttributeMeasurementFrequencyDisplay");
    EXPECT_EQ(typed.toolTip(), QStringLiteral("Enter Text"));
    typeInto(sheet, "EdtAttributeMeasurementFrequencyDisplay", QStringLiteral("Each spring"));
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "Each spring");

    // Back to "Selections" with nothing chosen: the typed text goes.
    click(sheet, "RBtnEnumerated");
    // Switching back to Selections empties and disables the typed edit, and with no entry chosen,
    // Apply stores an empty value.
    EXPECT_EQ(typed.text(), QString());
    EXPECT_FALSE(typed.isEnabled());
    click(sheet, "BtnApply");
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "");

    chooseEntry(list, QStringLiteral("None planned"));
    // Cancel after a new choice leaves the last applied value, which is the empty one.
    click(sheet, "BtnCancel");
    deleteClosedSheets();
    EXPECT_EQ(bound("EdtAttributeMeasurementFrequency").Value, "");
}

} // namespace
} // namespace tarnwick::testing
