#pragma once

#include <QLineEdit>

namespace tarnwick {

// An edit box whose text follows an input mask. Sheets bind it like an edit
// box, except that loading shows the stored value even when it is empty: the
// mask, not a designed text, is what the user starts from.
class MaskedEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

} // namespace tarnwick
