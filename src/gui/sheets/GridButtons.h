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

// "New", "Remove" and "Clear All" under a control grid: a new empty row,
// deleting the row holding the cursor, and leaving one empty row.
class GridButtons : public QWidget {
    Q_OBJECT

public:
    GridButtons(TControlGrid &grid, const GridButtonNames &names);
};

} // namespace tarnwick
