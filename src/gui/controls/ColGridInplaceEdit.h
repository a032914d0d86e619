#pragma once

#include "ColumnTypes.h"

#include <QLineEdit>

class QToolButton;

namespace tarnwick {

class T_PopupListbox;

// Delete and Backspace, which empty a cell whose value only a dialog gives.
bool isClearingKey(const QKeyEvent *event);

// The editor of a control grid cell: an edit box with, as its column asks,
// a drop-down button for the pick list or an ellipsis button for the column
// type's dialog at its right end.
class TColGridInplaceEdit : public QLineEdit {
    Q_OBJECT

public:
    TColGridInplaceEdit(const T_Column &column, QWidget *parent);

    // The button this editor shows: cbsPick only with pick list entries.
    T_ColumnButtonStyle editStyle() const { return m_style; }

    // What a press on the button does: opens or closes the drop-down list,
    // or runs the column's dialog.
    void pressButton();

signals:
    // The cell's text was chosen from the list or a dialog.
    void valueChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createButton();
    void toggleList();
    void askValue();
    void choose(const QString &value);

    T_Column m_column;
    T_ColumnButtonStyle m_style;
    QToolButton *m_button = nullptr;
    T_PopupListbox *m_list = nullptr;
};

} // namespace tarnwick
