#include "LargerWorkDialog.h"

#include "FrmCitation.h"

#include <QEvent>
#include <QVBoxLayout>

namespace tarnwick {

LargerWorkDialog::LargerWorkDialog(SheetHost &mainWindow, TMetaDObject &largerWork, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
{
    m_sheet = new TFrmCitation(*this);
    setWindowTitle(m_sheet->windowTitle());
    // The sheet's pages and buttons fill the dialog, without a frame of their own.
    m_sheet->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sheet->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sheet);
    // A dialog is not held in the child-window area: it grows to show
    // every page title. Outside that area the sheet's frame does not tell
    // the dialog how much room its pages need.
    m_sheet->showAllPageTitles();
    m_sheet->setMinimumSize(m_sheet->widget()->minimumSizeHint());

    m_sheet->setDlgObject(&largerWork);
    m_sheet->LoadControls();
}

bool LargerWorkDialog::eventFilter(QObject *watched, QEvent *event)
{
    // OK, Cancel and a close the sheet agreed to hide the sheet, which closes the dialog.
    if (watched == m_sheet && event->type() == QEvent::Hide && isVisible())
        accept();
    return QDialog::eventFilter(watched, event);
}

void LargerWorkDialog::reject()
{
    // The dialog's close box closes the sheet as Cancel, which asks first
    // when something changed.
    if (m_sheet->isHidden())
        QDialog::reject();
    else
        m_sheet->close();
}

} // namespace tarnwick
