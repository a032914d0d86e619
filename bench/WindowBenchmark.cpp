// Measures how long a large project keeps the main window from answering the
// user, beside the core's open of the same file in the same run: File > Open
// until the tree is filled and drawn, and the popup's Expand on the largest
// branch until it is drawn. Checks the window's targets.
//
//   tarnwick-bench-window           projects of about 100 thousand and 1 million lines
//   tarnwick-bench-window LINES...  projects of about LINES lines

#include "ProjectGenerator.h"

#include "workspace/FixedFilePrompts.h"
#include "workspace/MainForm.h"
#include "workspace/Project.h"
#include "workspace/SectionTreeModel.h"
#include "workspace/SectionTreeView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using tarnwick::SectionNode;

struct Figures {
    long lines = 0;
    double coreOpen = 0;
    double windowOpen = 0;
    double expandBranch = 0;
};

// CPU seconds of this process: on a machine shared with other work, wall
// time measures the neighbours as much as the program. The window draws in
// this thread, so its CPU time is the time the user waits.
double cpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Best of a few runs, `prepare` untimed before each.
double bestSeconds(long lines, const std::function<void()> &prepare, const std::function<void()> &run)
{
    const int repetitions = lines >= 500'000 ? 3 : 5;
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        const double start = cpuSeconds();
        run();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

int branchSize(const SectionNode &node)
{
    int size = 1;
    for (int i = 0; i < node.count(); ++i)
        size += branchSize(*node.child(i));
    return size;
}

SectionNode *largestBranch(tarnwick::SectionTree &tree)
{
    SectionNode *largest = nullptr;
    for (int i = 0; i < tree.topLevelCount(); ++i) {
        if (!largest || branchSize(*tree.topLevel(i)) > branchSize(*largest))
            largest = tree.topLevel(i);
    }
    return largest;
}

Figures measure(tarnwick::TMainForm &window, long wantedLines)
{
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("large.vnp"));
    const auto text = tarnwick::bench::generateProject(tarnwick::bench::shapeForLines(wantedLines));
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    Figures figures;
    figures.lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));

    const auto nothing = [] {};
    figures.coreOpen = bestSeconds(figures.lines, nothing, [&] {
        tarnwick::Project project;
        if (!project.Open(path.toStdString(), tarnwick::TreeTexts::Copy)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
    });

    tarnwick::FixedFilePrompts chooser(path);
    auto *open = window.findChild<QAction *>(QStringLiteral("Open1"));
    figures.windowOpen = bestSeconds(figures.lines, nothing, [&] {
        open->trigger();
        window.repaint();
    });

    auto *view = window.treeView();
    auto *branch = largestBranch(window.project().Tree());
    figures.expandBranch = bestSeconds(
        figures.lines,
        [&] {
            view->collapseBranch(view->sectionModel()->indexOf(branch));
            window.repaint();
        },
        [&] {
            // What the popup's Expand does on the node.
            view->expandBranch(branch);
            window.repaint();
        });
    return figures;
}

bool check(bool met, const char *target, double figure, const char *unit)
{
    std::printf("%s  %-58s %8.3f%s\n", met ? "met   " : "MISSED", target, figure, unit);
    return met;
}

bool checkTargets(const std::vector<Figures> &all)
{
    const auto find = [&](long approximateLines) -> const Figures * {
        for (const auto &figures : all) {
            if (figures.lines > approximateLines * 9 / 10 && figures.lines < approximateLines * 12 / 10)
                return &figures;
        }
        return nullptr;
    };
    const auto *large = find(1'000'000);
    const auto *medium = find(100'000);
    bool allMet = true;
    std::printf("\nwindow targets:\n");
    if (large)
        allMet &= check(large->windowOpen <= 1.5, "open 1 million lines, tree filled and drawn, within 1.5 s",
                        large->windowOpen, " s");
    if (medium)
        allMet &= check(medium->windowOpen <= 0.15, "open 100 thousand lines, filled and drawn, within 0.15 s",
                        medium->windowOpen, " s");
    for (const auto &figures : all) {
        char target[80];
        std::snprintf(target, sizeof target, "expand the largest branch of %ld lines within 0.2 s", figures.lines);
        allMet &= check(figures.expandBranch <= 0.2, target, figures.expandBranch, " s");
    }
    if (large && medium) {
        const auto perLine = [](const Figures &figures, double seconds) {
            return seconds / static_cast<double>(figures.lines);
        };
        const double openGrowth = perLine(*large, large->windowOpen) / perLine(*medium, medium->windowOpen);
        allMet &= check(openGrowth <= 1.3, "open: time per line at 1 million within 1.3x of 100 thousand",
                        openGrowth, "x");
        const double expandGrowth = perLine(*large, large->expandBranch) / perLine(*medium, medium->expandBranch);
        allMet &= check(expandGrowth <= 1.3, "expand: time per line at 1 million within 1.3x of 100 thousand",
                        expandGrowth, "x");
    }
    return allMet;
}

} // namespace

int main(int argc, char **argv)
{
    // Measured the same with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<long> sizes{100'000, 1'000'000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atol(argv[i]));
    }

    tarnwick::TMainForm window;
    window.show();
    // Drawing is measured only on a window that is on screen.
    QElapsedTimer waiting;
    waiting.start();
    while (!window.windowHandle()->isExposed() && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    std::vector<Figures> all;
    for (long size : sizes)
        all.push_back(measure(window, size));

    std::printf("%10s %14s %14s %10s %16s\n", "lines", "core open s", "window open s", "x core", "expand branch s");
    for (const auto &figures : all)
        std::printf("%10ld %14.3f %14.3f %10.2f %16.3f\n", figures.lines, figures.coreOpen, figures.windowOpen,
                    figures.windowOpen / figures.coreOpen, figures.expandBranch);
    return checkTargets(all) ? 0 : 1;
}
