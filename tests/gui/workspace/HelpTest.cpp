/*
 * Checks the help features. The user guide is first handed to the desktop viewer through the
 * scripted prompts. When that fails, it opens in a text browser that is a child of the main
 * window. The version and about dialogs show their fixed texts.
 */
#include "support/ScriptedPrompts.h"
#include "workspace/AboutBox.h"
#include "workspace/UserGuide.h"
#include "workspace/VersionDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::ScriptedPrompts;

QStringList labelTexts(const QWidget &widget)
{
    // Texts are gathered in findChildren order, which the version test compares as an ordered
    // list.
    QStringList texts;
    for (const auto *label : widget.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

TEST(UserGuide, OpensWithTheDesktopViewerOrInAWindowOfItsOwn)
{
    ScriptedPrompts prompts;
    QWidget mainWindow;
    openUserGuide(&mainWindow);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith("document: "));
    EXPECT_TRUE(prompts.shown[0].endsWith("user-guide.md"));
    // When the desktop viewer opens the guide, no fallback window is created.
    EXPECT_EQ(mainWindow.findChild<QTextBrowser *>("UserGuideWindow"), nullptr);

    // Making the desktop open fail forces the fallback window. The prompt count of two shows the
    // attempt is still made first.
    prompts.documentOpens = false;
    openUserGuide(&mainWindow);
    auto *window = mainWindow.findChild<QTextBrowser *>("UserGuideWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->toPlainText().contains("Building the metadata file"));
    EXPECT_EQ(prompts.shown.size(), 2);
}

TEST(HelpDialogs, VersionAndAboutTellWhatTheyShould)
{
    VersionDialog version;
    EXPECT_EQ(version.windowTitle(), "Version");
    EXPECT_EQ(labelTexts(version), (QStringList{"Content Standards for Digital Geospatial Metadata",
                                                "Federal Geographic Data Committee", "June 8, 1994",
                                                "Federal Geographic Data Committee"}));
    TFrmAboutBox about;
    const auto texts = labelTexts(about).join('\n');
    EXPECT_TRUE(texts.contains("Tarnwick95"));
    EXPECT_TRUE(texts.contains("Version 0.1"));
    EXPECT_FALSE(about.findChild<QLabel *>("LblContact")->text().isEmpty());
}

} // namespace
} // namespace tarnwick
