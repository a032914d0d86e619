// Draws the main window into a PNG file for the documentation, as a user
// sees it: as large as the screen, the project opened, every branch expanded that may be
// and the tree's pane wide enough for it, and, when asked, the metadata file
// viewer beside it, or the standard's page showing the section of a node
// chosen in the tree. Run it under a display server such as Xvfb:
//
//     xvfb-run tarnwick-screenshot OUT.png [PROJECT] [--viewer] [--standard NODE]

#include "common/TextConversion.h"
#include "workspace/FixedFilePrompts.h"
#include "workspace/MainForm.h"
#include "workspace/SectionTreeView.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <iostream>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    auto arguments = QApplication::arguments().mid(1);
    const bool withViewer = arguments.removeAll(QStringLiteral("--viewer")) > 0;
    QString standardNode;
    if (const auto option = arguments.indexOf(QStringLiteral("--standard")); option >= 0 && option + 1 < arguments.size()) {
        standardNode = arguments.takeAt(option + 1);
        arguments.removeAt(option);
    }
    if (arguments.isEmpty() || arguments.size() > 2 || arguments.contains(QStringLiteral("--standard"))) {
        std::cerr << "usage: tarnwick-screenshot OUT.png [PROJECT] [--viewer] [--standard NODE]\n";
        return 2;
    }
    const auto output = arguments.value(0);

    tarnwick::TMainForm mainForm;
    // The whole screen, as a maximised window would have, also without a window manager.
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.SpBTileClick();
    mainForm.show();
    if (arguments.size() == 2) {
        tarnwick::FixedFilePrompts chooser(arguments.value(1));
        mainForm.findChild<QAction *>(QStringLiteral("Open1"))->trigger();
    }
    auto *tree = mainForm.treeView();
    tree->expandAllBranches();
    tree->setCurrentIndex(tree->model()->index(0, 0));
    // As a user would drag the split bar: wide enough for the deepest names.
    auto *splitter = mainForm.findChild<QSplitter *>(QStringLiteral("Splitter"));
    tree->resizeColumnToContents(0);
    const int treeWidth = qMin(tree->columnWidth(0) + tree->verticalScrollBar()->sizeHint().width() + 8,
                               splitter->width() / 2);
    splitter->setSizes({treeWidth, splitter->width() - treeWidth});
    if (withViewer)
        mainForm.findChild<QAction *>(QStringLiteral("CurrentFile1"))->trigger();
    if (!standardNode.isEmpty()) {
        const auto nodes = mainForm.project().Tree().nodesInOrder();
        const auto chosen = std::find_if(nodes.begin(), nodes.end(), [&](const auto *node) {
            return tarnwick::fromMetaText(node->Text) == standardNode;
        });
        if (chosen == nodes.end()) {
            std::cerr << "no node " << standardNode.toStdString() << "\n";
            return 2;
        }
        tree->selectNode(*chosen);
        auto *pages = mainForm.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages->setCurrentWidget(mainForm.standardPane());
    }

    int status = 0;
    // Once the window is laid out and painted.
    QTimer::singleShot(500, &mainForm, [&] {
        if (!mainForm.grab().save(output)) {
            std::cerr << "cannot write " << output.toStdString() << "\n";
            status = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
