/*
 * Builds the parts that several value dialogs share: the OK and Cancel row and the "Unknown" check
 * box. Neither part keeps any state of its own. The "Unknown" box reports to its dialog only
 * through the callback it is given. Checking the box passes false to that callback, so the dialog
 * disables its value controls. Unchecking passes true, so the controls come back.
 */
#include "DialogParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tarnwick {

QDialogButtonBox *createOkCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(dialog);
    auto *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(true);
    auto *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    // These buttons close the dialog through accept and reject, so an override of accept, as in
    // the time and coordinate dialogs, runs before the dialog closes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The box starts unchecked and calls nothing at creation, so the value controls keep whatever
// enabled state the dialog gave them until the first toggle.
QCheckBox *createUnknownBox(QWidget *dialog, std::function<void(bool enabled)> setValueEnabled)
{
    auto *unknown = new QCheckBox(QStringLiteral("Unknown"), dialog);
    unknown->setObjectName(QStringLiteral("ChkUnknown"));
    // Giving the dialog as the connection's context drops the connection when the dialog is
    // destroyed. The moved callback lives inside the lambda for as long as the connection does.
    QObject::connect(unknown, &QCheckBox::toggled, dialog,
                     [setValueEnabled = std::move(setValueEnabled)](bool checked) {
                         setValueEnabled(!checked);
                     });
    return unknown;
}

} // namespace tarnwick
