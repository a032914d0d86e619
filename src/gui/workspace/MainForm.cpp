#include "MainForm.h"

#include <QMdiArea>

namespace tarnwick {

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarnwick95"));
    setCentralWidget(new QMdiArea(this));
    resize(640, 479);
}

} // namespace tarnwick
