#pragma once

#include <QDialog>

namespace tarnwick {

// "Version": which edition of the standard the program edits.
class VersionDialog : public QDialog {
    Q_OBJECT

public:
    explicit VersionDialog(QWidget *parent = nullptr);
};

} // namespace tarnwick
