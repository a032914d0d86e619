/*
 * Sets the application name and test-mode paths, then clears the settings found there.
 */
#include "FirstRun.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

namespace tarnwick {

void startAsOnFirstRun()
{
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

} // namespace tarnwick
