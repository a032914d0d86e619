/*
 * Implements the control grid as a QTableWidget that keeps its column descriptions beside the
 * table and hands cell editing to a ColumnDelegate. The grid always keeps at least one row: it
 * starts with one, DeleteRow empties the last row instead of removing it, and ClearRows resets to
 * one.
 */
#include "ControlGrid.h"

#include "ColGridInplaceEdit.h"
#include "ColumnDelegate.h"
#include "PopupListbox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <numeric>

namespace tarnwick {

TControlGrid::TControlGrid(QWidget *parent)
    : QTableWidget(1, 0, parent)
{
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new ColumnDelegate(this));
    // A wider sheet gives the room to the last column.
    horizontalHeader()->setStretchLastSection(true);
}

void TControlGrid::setColumns(T_GridColumns columns)
{
    m_columns = std::move(columns);
    setColumnCount(static_cast<int>(m_columns.size()));
    m_designedWidths.clear();
    for (int index = 0; index < columnCount(); ++index) {
        const T_Column &column = m_columns[static_cast<std::size_t>(index)];
        setHorizontalHeaderItem(index, new QTableWidgetItem(column.Title));
        // An unset width falls back to the header's size hint for the title. The width chosen is
        // kept for designedWidth.
        m_designedWidths.push_back(column.Width.value_or(horizontalHeader()->sectionSizeHint(index)));
        setColumnWidth(index, m_designedWidths.back());
    }
}

int TControlGrid::designedWidth() const
{
    // Adds both frame sides and one vertical scroll bar to the summed widths. For example, widths
    // 100 and 80 with a 1-pixel frame and a 17-pixel bar give 100 + 80 + 2 + 17 = 199.
    return std::accumulate(m_designedWidths.begin(), m_designedWidths.end(), 0) + 2 * frameWidth()
        + verticalScrollBar()->sizeHint().width();
}

void TControlGrid::AppendRow()
{
    insertRow(rowCount());
}

void TControlGrid::DeleteRow()
{
    const int row = currentRow();
    // With no current row the grid stays unchanged.
    if (row < 0)
        return;
    if (row < rowCount() - 1) {
        removeRow(row);
        return;
    }
    closeCurrentEditor();
    // takeItem detaches each item so that deleting it frees it, while the row itself stays.
    for (int column = 0; column < columnCount(); ++column)
        delete takeItem(row, column);
}

void TControlGrid::ClearRows()
{
    closeCurrentEditor();
    clearContents();
    setRowCount(1);
}

QString TControlGrid::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TControlGrid::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

// Alt+Down and Alt+Up open a cell's list or dialog also before its editor
// is shown, so the keyboard reaches every value.
void TControlGrid::keyPressEvent(QKeyEvent *event)
{
    // When edit opens an editor, that editor's button is pressed at once; when it fails, the key
    // goes on to the checks below.
    if (isDropDownKey(event) && state() != EditingState
        && edit(currentIndex(), EditKeyPressed, event)) {
        if (auto *editor = qobject_cast<TColGridInplaceEdit *>(indexWidget(currentIndex())))
            editor->pressButton();
        return;
    }
    // Delete and Backspace take back a date, time or coordinate, which no
    // typing could remove.
    if (isClearingKey(event) && state() != EditingState && currentIndex().isValid()
        && currentColumn() < static_cast<int>(m_columns.size())
        && m_columns[static_cast<std::size_t>(currentColumn())].takesDialogValuesOnly()) {
        // The cell is emptied without opening an editor, and setCellText creates an empty item if
        // the cell had none.
        setCellText(currentRow(), currentColumn(), QString());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TControlGrid::closeCurrentEditor()
{
    // NoHint closes the editor without moving to another cell.
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace tarnwick
