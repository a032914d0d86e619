#include "workspace/MainForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    // Where the window keeps the sizes the user gave its panes and sheets.
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    tarnwick::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
