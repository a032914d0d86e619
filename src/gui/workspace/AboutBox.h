#pragma once

#include <QDialog>

namespace tarnwick {

// The About box: the program, its version and whom to contact.
class TFrmAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAboutBox(QWidget *parent = nullptr);
};

} // namespace tarnwick
