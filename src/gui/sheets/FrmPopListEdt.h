#pragma once

#include <QDialog>

class QListWidget;

namespace tarnwick {

// "Select Items...": picks several entries of a list column's pick list.
// The cell holds the chosen entries as one text, each followed by ",".
class TFrmPopListEdt : public QDialog {
    Q_OBJECT

public:
    // `text` is the cell's current text; its entries found in list order
    // start selected.
    TFrmPopListEdt(QWidget *owner, const QString &text, const QStringList &entries);

    // The chosen entries, read after OK.
    QString EnteredText() const { return m_enteredText; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QListWidget *m_list;
    QString m_enteredText;
};

} // namespace tarnwick
