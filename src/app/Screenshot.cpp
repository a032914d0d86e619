// Draws the main window into a PNG file for the documentation, as a user
// sees it: as large as the screen, the project opened, every branch expanded that may be
// and the tree's pane wide enough for it, and, when asked, the metadata file
// viewer beside it, the standard's page showing the section of a node chosen
// in the tree, the property sheet of a node, or the panel of problems. Nodes are named by their
// texts from the top, such as Identification/Citation. Run it under a
// display server such as Xvfb:
//
//     xvfb-run tarnwick-screenshot OUT.png [PROJECT] [--viewer] [--problems] [--standard NODE/NODE]
//                                  [--sheet NODE/NODE] [--fill-from DATASET]
//
// With --fill-from the picture is that of the Fill from Data Set dialog
// for the data set, over the project.

#include "FirstRun.h"
#include "common/TextConversion.h"
#include "describe/gdal/DescribeDataSet.h"
#include "workspace/FixedFilePrompts.h"
#include "workspace/MainForm.h"
#include "workspace/SectionTreeView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <iostream>

namespace {

// Takes an option and its value, such as --sheet NODE/NODE, out of the arguments.
QString takeOption(QStringList &arguments, const QString &option)
{
    const auto at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const auto value = arguments.takeAt(at + 1);
    arguments.removeAt(at);
    return value;
}

// Selects the node reached from the top through the node texts of `path`.
bool selectNode(tarnwick::TMainForm &mainForm, const QString &path)
{
    std::vector<std::string> texts;
    for (const auto &text : path.split(u'/'))
        texts.push_back(tarnwick::toMetaText(text));
    auto *node = mainForm.project().Tree().findPath(texts);
    if (!node) {
        std::cerr << "no node " << path.toStdString() << "\n";
        return false;
    }
    mainForm.treeView()->selectNode(node);
    return true;
}

// Shows the page of the open sheet whose tab reads `title`.
bool showSheetPage(tarnwick::TMainForm &mainForm, const QString &title)
{
    for (auto *pages : mainForm.childArea()->findChildren<QTabWidget *>()) {
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i).remove(u'&') == title) {
                pages->setCurrentIndex(i);
                return true;
            }
        }
    }
    std::cerr << "no sheet page " << title.toStdString() << "\n";
    return false;
}

// Answers the open dialog with one file and draws the next modal dialog
// into a picture instead of running it.
class DialogPicturePrompts : public tarnwick::FixedFilePrompts {
public:
    DialogPicturePrompts(QString file, QString picture)
        : FixedFilePrompts(std::move(file))
        , m_picture(std::move(picture))
    {
    }

    int execDialog(QDialog &dialog) override
    {
        dialog.show();
        QCoreApplication::processEvents();
        saved = dialog.grab().save(m_picture);
        return QDialog::Rejected;
    }

    bool saved = false;

private:
    QString m_picture;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Pictures show the window as on a first run, not as the user last left it.
    tarnwick::startAsOnFirstRun();
    auto arguments = QApplication::arguments().mid(1);
    const bool withViewer = arguments.removeAll(QStringLiteral("--viewer")) > 0;
    const bool withProblems = arguments.removeAll(QStringLiteral("--problems")) > 0;
    const auto standardNode = takeOption(arguments, QStringLiteral("--standard"));
    const auto sheetNode = takeOption(arguments, QStringLiteral("--sheet"));
    const auto sheetPage = takeOption(arguments, QStringLiteral("--page"));
    const auto dataSet = takeOption(arguments, QStringLiteral("--fill-from"));
    if (arguments.isEmpty() || arguments.size() > 2 || arguments.contains(QStringLiteral("--standard"))
        || arguments.contains(QStringLiteral("--sheet")) || arguments.contains(QStringLiteral("--page"))
        || arguments.contains(QStringLiteral("--fill-from"))) {
        std::cerr << "usage: tarnwick-screenshot OUT.png [PROJECT] [--viewer] [--problems] [--standard NODE/NODE] "
                     "[--sheet NODE/NODE [--page TITLE]] [--fill-from DATASET]\n";
        return 2;
    }
    const auto output = arguments.value(0);

    tarnwick::TMainForm mainForm;
    mainForm.setDataSetReader(&tarnwick::describeDataSet);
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
    // As Window > Problems shows it, whatever the last run left.
    if (withProblems && !mainForm.findChild<QAction *>(QStringLiteral("Problems1"))->isChecked())
        mainForm.findChild<QAction *>(QStringLiteral("Problems1"))->trigger();
    if (!standardNode.isEmpty()) {
        if (!selectNode(mainForm, standardNode))
            return 2;
        auto *pages = mainForm.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages->setCurrentWidget(mainForm.standardPane());
    }
    if (!sheetNode.isEmpty()) {
        if (!selectNode(mainForm, sheetNode))
            return 2;
        // As Window > Properties opens the selected node's sheet.
        mainForm.findChild<QAction *>(QStringLiteral("Pro1"))->trigger();
    }

    int status = 0;
    // Once the window is laid out and painted.
    QTimer::singleShot(500, &mainForm, [&] {
        if (!sheetPage.isEmpty() && !showSheetPage(mainForm, sheetPage)) {
            QCoreApplication::exit(status = 2);
            return;
        }
        QCoreApplication::processEvents();
        if (!dataSet.isEmpty()) {
            DialogPicturePrompts prompts(dataSet, output);
            mainForm.findChild<QAction *>(QStringLiteral("FillFromDataSet1"))->trigger();
            if (!prompts.saved) {
                std::cerr << "no dialog for " << dataSet.toStdString() << "\n";
                status = 1;
            }
        } else if (!mainForm.grab().save(output)) {
            std::cerr << "cannot write " << output.toStdString() << "\n";
            status = 1;
        }
        // Leaves without closing the windows: an open sheet would ask first.
        QCoreApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
