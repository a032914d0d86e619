#pragma once

#include <QRadioButton>

namespace tarnwick {

// The radio button of an "Other" choice next to a memo. It behaves as any
// radio button; its class tells the sheets which choice stands for free text.
class TObjectRadioButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
};

} // namespace tarnwick
