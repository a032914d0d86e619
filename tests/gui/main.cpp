#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

// GUI tests drive real widgets, so they need an application object.
// Without a display of their own they run offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    // Window and sheet sizes the tests leave behind go to a folder of their
    // own, never into the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
