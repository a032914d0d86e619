/*
 * Tests the pick-list dialog that takes a cell's text of comma-terminated entries plus the offered
 * entries. It preselects the matching rows and returns the chosen entries through EnteredText.
 * DialogScript answers or drives the dialog when userPrompts().execDialog runs it modally.
 */
#include "sheets/FrmPopListEdt.h"
#include "controls/GuiTestSupport.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

const QStringList Entries{"A", "B", "C"};

// Collects selected texts in row order, so the result follows the list's order rather than the
// cell's.
QStringList selectedEntries(const QListWidget &list)
{
    QStringList selected;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected())
            selected.append(list.item(row)->text());
    }
    return selected;
}

TEST(FrmPopListEdt, PreselectsTheCellsEntriesFoundInListOrder)
{
    struct Case {
        QString cellText;
        QStringList selected;
    };
    // "C,A," preselects only C, because A is written after C in the cell and entries are found
    // only in list order. A last entry without a comma still counts, and an empty cell selects
    // nothing.
    const std::vector<Case> cases{
        {"A,C,", {"A", "C"}},
        {"C,A,", {"C"}},
        {"B", {"B"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        TFrmPopListEdt dialog(nullptr, c.cellText, Entries);
        EXPECT_EQ(dialog.windowTitle(), "Select Items...");
        EXPECT_EQ(selectedEntries(childOf<QListWidget>(dialog, "ListBox1")), c.selected)
            << c.cellText.toStdString();
    }
}

TEST(FrmPopListEdt, OkReturnsTheChosenEntriesEachWithAComma)
{
    // Clicks the centres of rows 1 and 2, that is B and C; the result puts a comma after each
    // entry.
    DialogScript prompts([](QDialog &dialog) {
        auto &list = childOf<QListWidget>(dialog, "ListBox1");
        for (int row : {1, 2}) {
            const QRect entry = list.visualItemRect(list.item(row));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        }
    });
    TFrmPopListEdt dialog(nullptr, QString(), Entries);
    ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.EnteredText(), "B,C,");
}

TEST(FrmPopListEdt, KeyboardChoosesAndEnterConfirms)
{
    TFrmPopListEdt dialog(nullptr, "A,", Entries);
    showActive(dialog);
    auto &list = childOf<QListWidget>(dialog, "ListBox1");
    // The list takes focus when the dialog is shown, so the key presses below reach it.
    ASSERT_TRUE(list.hasFocus());
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_Space); // A off
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Space); // B on
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.EnteredText(), "B,");
}

TEST(FrmPopListEdt, NoneDeselectsEverything)
{
    DialogScript prompts([](QDialog &dialog) { click(childOf<QToolButton>(dialog, "SpBNone")); });
    TFrmPopListEdt dialog(nullptr, "A,B,C,", Entries);
    ASSERT_EQ(userPrompts().execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.EnteredText(), "");
}

TEST(FrmPopListEdt, CloseBoxCancels)
{
    // Closing by the close box rejects the dialog, and EnteredText stays empty even though the
    // cell held "A,".
    DialogScript prompts({}, DialogScript::Answer::Cancel);
    TFrmPopListEdt dialog(nullptr, "A,", Entries);
    EXPECT_EQ(userPrompts().execDialog(dialog), QDialog::Rejected);
    EXPECT_EQ(dialog.EnteredText(), "");
}

} // namespace
} // namespace tarnwick
