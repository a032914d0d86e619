#pragma once

class QDialog;
class QDialogButtonBox;

namespace tarnwick {

// The "OK" (default, Enter) and "Cancel" (Escape) buttons every value dialog
// ends with, named BtnOk and BtnCancel and wired to accept and reject.
QDialogButtonBox *createOkCancelButtons(QDialog *dialog);

} // namespace tarnwick
