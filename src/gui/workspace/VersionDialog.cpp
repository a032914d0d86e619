/*
 * Builds a small tool window that shows four centred lines of text about the standard above one
 * centred OK button, which closes the dialog.
 */
#include "VersionDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tarnwick {

VersionDialog::VersionDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FrmVersion"));
    setWindowTitle(QStringLiteral("Version"));
    auto *layout = new QVBoxLayout(this);
    for (const auto *text : {"Content Standards for Digital Geospatial Metadata", "Federal Geographic Data Committee",
                             "June 8, 1994", "Federal Geographic Data Committee"}) {
        // Each label is parented to the dialog and stacked in the order of the list.
        auto *label = new QLabel(QString::fromLatin1(text), this);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    // OK emits accepted, and accept() closes the dialog with the Accepted result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

} // namespace tarnwick
