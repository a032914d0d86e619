/*
 * Checks the New dialog that asks for a name. OK with an empty edit ends the dialog as rejected,
 * while any other text, even a single space, accepts it. Return accepts and Escape rejects, and
 * the typed text can still be read afterwards.
 */
#include "sheets/NewDialog.h"
#include "controls/GuiTestSupport.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(NewDialog, OkWithAnEmptyEditCountsAsCancel)
{
    struct Case {
        QString typed;
        int result;
    };
    const std::vector<Case> cases{
        {"", QDialog::Rejected},
        {"Hydrography", QDialog::Accepted},
        {" ", QDialog::Accepted},
    };
    for (const auto &c : cases) {
        // The script runs while the dialog is modal: the edit must already have the focus, then
        // the case's text is typed before the dialog is answered.
        DialogScript prompts([&](QDialog &dialog) {
            auto &edit = childOf<QLineEdit>(dialog, "Edit1");
            EXPECT_TRUE(edit.hasFocus());
            QTest::keyClicks(&edit, c.typed);
        });
        TNewDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "New");
        EXPECT_EQ(userPrompts().execDialog(dialog), c.result) << c.typed.toStdString();
        // EnteredText is compared whichever way the dialog ended.
        EXPECT_EQ(dialog.EnteredText(), c.typed);
    }
}

TEST(NewDialog, EnterConfirmsAndEscapeCancels)
{
    struct Case {
        Qt::Key key;
        int result;
    };
    for (const auto &c :
         {Case{Qt::Key_Return, QDialog::Accepted}, Case{Qt::Key_Escape, QDialog::Rejected}}) {
        TNewDialog dialog;
        // The dialog is shown and active without a modal loop, so key presses reach the edit
        // directly.
        showActive(dialog);
        auto &edit = childOf<QLineEdit>(dialog, "Edit1");
        QTest::keyClicks(&edit, "Lakes");
        QTest::keyClick(&edit, c.key);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace tarnwick
