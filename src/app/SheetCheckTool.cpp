// Proves that looking at a record never changes it: opens FILE in the main
// window, opens the property sheet of every node of the fully expanded tree
// in turn, closes it with OK and then, in a second round on the file read
// afresh, with Cancel, without touching anything, and prints each node whose
// sheet changed the project file or the metadata file, with the lines that
// changed. Runs without a display unless QT_QPA_PLATFORM names one.
//
//     tarnwick-sheetcheck FILE
//
// Exit status: 0 when no sheet changed anything, 1 when one did, 2 when FILE
// could not be read or the arguments are wrong.

#include "FirstRun.h"
#include "workspace/MainForm.h"
#include "workspace/SheetCheck.h"

#include <QApplication>

#include <iostream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tarnwick::startAsOnFirstRun();
    const auto arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1 || arguments.front().startsWith(u'-')) {
        std::cerr << "usage: tarnwick-sheetcheck FILE\n";
        return 2;
    }
    const auto &file = arguments.front();

    tarnwick::TMainForm mainForm;
    mainForm.show();
    tarnwick::SheetCheck check(mainForm);
    bool changed = false;
    for (const auto closing : {tarnwick::SheetClosing::Ok, tarnwick::SheetClosing::Cancel}) {
        const auto result = check.run(file, closing);
        if (!result.openError.isNull()) {
            std::cerr << "tarnwick-sheetcheck: " << file.toStdString() << ": " << result.openError.toStdString()
                      << "\n";
            return 2;
        }
        for (const auto &fault : result.faults)
            std::cout << tarnwick::describeFault(fault, closing).toStdString();
        std::cout << result.sheetsChecked << " sheets closed with "
                  << (closing == tarnwick::SheetClosing::Ok ? "OK" : "Cancel") << ", " << result.faults.size()
                  << " changed something\n";
        changed = changed || !result.faults.empty();
    }
    return changed ? 1 : 0;
}
