/*
 * Builds the OK and Cancel row of a value dialog. OK is the default button, so Enter presses it.
 * The row's accepted and rejected signals are wired to the dialog's accept and reject, so the
 * buttons close the dialog.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tarnwick {

QDialogButtonBox *createOkCancelButtons(QDialog *dialog)
{
    // The dialog becomes the button box's parent, and Qt deletes the box along with the dialog;
    // callers only add the returned box to a layout.
    auto *buttons = new QDialogButtonBox(dialog);
    auto *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(true);
    auto *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace tarnwick
