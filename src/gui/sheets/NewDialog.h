#pragma once

#include <QDialog>

class QLineEdit;

namespace tarnwick {

// "New": asks for one line of text, such as a new keyword. OK with nothing
// entered counts as Cancel, so no empty entry is ever created.
class TNewDialog : public QDialog {
    Q_OBJECT

public:
    explicit TNewDialog(QWidget *parent = nullptr);

    // The text entered, read after OK.
    QString EnteredText() const;

    void accept() override;

protected:
    QLineEdit *edit() const { return m_edit; }

private:
    QLineEdit *m_edit;
};

} // namespace tarnwick
