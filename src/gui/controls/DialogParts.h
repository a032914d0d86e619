#pragma once

#include <functional>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QWidget;

namespace tarnwick {

// The "OK" (default, Enter) and "Cancel" (Escape) buttons every value dialog
// ends with, named BtnOk and BtnCancel and wired to accept and reject.
QDialogButtonBox *createOkCancelButtons(QDialog *dialog);

// The "Unknown" box, named ChkUnknown, of the dialogs whose value a time
// period may leave unknown: checking it sets the value's controls aside
// through `setValueEnabled`.
QCheckBox *createUnknownBox(QWidget *dialog, std::function<void(bool enabled)> setValueEnabled);

} // namespace tarnwick
