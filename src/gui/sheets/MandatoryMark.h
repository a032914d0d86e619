#pragma once

#include <QLabel>

namespace tarnwick {

// The small key beside a field that the standard requires, as the section
// tree draws mandatory elements.
class MandatoryMark : public QLabel {
    Q_OBJECT

public:
    explicit MandatoryMark(QWidget *parent = nullptr);
};

} // namespace tarnwick
