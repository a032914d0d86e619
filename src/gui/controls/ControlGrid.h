#pragma once

#include "ColumnTypes.h"

#include <QTableWidget>

namespace tarnwick {

// The grid in which a sheet enters repeatable records, one row per record,
// under a title row. Each column is described by a T_Column whose type
// decides how its cells are edited. The title row is the horizontal header;
// data rows count from 0.
class TControlGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TControlGrid(QWidget *parent = nullptr);

    // The grid gets one column per description, titled and sized by it.
    void setColumns(T_GridColumns columns);
    const T_GridColumns &Columns() const { return m_columns; }
    // The width that shows every column at its designed width.
    int designedWidth() const;

    // Adds one empty row at the end.
    void AppendRow();
    // Removes the current row; the last row is only emptied, so that the
    // grid always keeps a row to type into.
    void DeleteRow();
    // Leaves exactly one empty row.
    void ClearRows();

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Emptied cells must not get an open editor's old text back.
    void closeCurrentEditor();

    T_GridColumns m_columns;
    std::vector<int> m_designedWidths;
};

} // namespace tarnwick
