#pragma once

#include <QWidget>

namespace tarnwick {

class TControlGrid;

// The names of the buttons under one grid of a sheet.
struct GridButtonNames {
    QString newRow;
    QString removeRow;
    QString clearRows;
};

// A control grid wide enough to show all its columns, with "New",
// "Remove" and "Clear All" under it: a new empty row, deleting the row
// holding the cursor, and leaving one empty row.
class GridEditor : public QWidget {
    Q_OBJECT

public:
    GridEditor(TControlGrid &grid, const GridButtonNames &names);
};

} // namespace tarnwick
