#pragma once

#include <QMainWindow>

namespace tarnwick {

// The program's main window.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
};

} // namespace tarnwick
