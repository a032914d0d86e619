#include "workspace/MainForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick95"));
    tarnwick::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
