#include "model/SheetOpener.h"
#include "sheets/PropertySheetOpener.h"
#include "workspace/MainForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    tarnwick::TMainForm mainForm;
    // Properties on a dialog section opens its sheet inside the main window.
    tarnwick::PropertySheetOpener sheets(mainForm);
    tarnwick::setSheetOpener(&sheets);
    mainForm.show();
    const int status = QApplication::exec();
    tarnwick::setSheetOpener(nullptr);
    return status;
}
