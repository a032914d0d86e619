// Measures how long a large project keeps the main window from answering the
// user: Open until the tree is filled and drawn, and expanding every branch
// until it is drawn. Each must stay within a second.
//
//   tarnwick-bench-window           a project of about 100 thousand lines
//   tarnwick-bench-window LINES     a project of about LINES lines

#include "ProjectGenerator.h"

#include "workspace/FixedFilePrompts.h"
#include "workspace/MainForm.h"
#include "workspace/SectionTreeView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

constexpr double responsiveSeconds = 1.0;

double secondsOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

bool report(const char *operation, long lines, double seconds)
{
    const bool met = seconds <= responsiveSeconds;
    std::printf("%10ld %-28s %8.3f s  %s\n", lines, operation, seconds, met ? "met" : "MISSED (over a second)");
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    // Measured the same with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long wantedLines = argc > 1 ? std::atol(argv[1]) : 100'000;

    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("large.vnp"));
    const auto text = tarnwick::bench::generateProject(tarnwick::bench::shapeForLines(wantedLines));
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));

    tarnwick::TMainForm window;
    window.show();
    // Drawing is measured only on a window that is on screen.
    QElapsedTimer waiting;
    waiting.start();
    while (!window.windowHandle()->isExposed() && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    tarnwick::FixedFilePrompts chooser(path);
    bool allMet = report("open, tree filled and drawn", lines, secondsOf([&] {
                             window.findChild<QAction *>(QStringLiteral("Open1"))->trigger();
                             window.repaint();
                         }));
    allMet &= report("expand all, drawn", lines, secondsOf([&] {
                         window.treeView()->expandAllBranches();
                         window.repaint();
                     }));
    return allMet ? 0 : 1;
}
