#pragma once

#include "controls/ColumnTypes.h"

#include <QWidget>

namespace tarnwick {

class TControlGrid;
class TFrmPropertiesPages;

// One button under a grid, as the sheet names, captions and hints it.
struct GridButton {
    QString name;
    QString caption;
    QString hint;
};

// The buttons under one grid of a sheet.
struct GridButtons {
    GridButton newRow;
    GridButton removeRow;
    GridButton clearRows;
};

// The buttons most grids carry: "&New" (Add New Entry), "&Remove" (Delete
// Entry) and "&Clear All" (Delete All Entries), with the sheet's names.
GridButtons entryButtons(const QString &newRow, const QString &removeRow, const QString &clearRows);

// The same buttons for grids of values: "&New" (Add New Value), "&Remove"
// (Delete Value) and "&Clear All" (Delete All Values).
GridButtons valueButtons(const QString &newRow, const QString &removeRow, const QString &clearRows);

// A control grid of the sheet's design, bound by its name, with its columns
// and hint.
TControlGrid *designGrid(TFrmPropertiesPages &sheet, const QString &name, T_GridColumns columns,
                         const QString &hint);

// A control grid wide enough to show all its columns, with its buttons
// under or beside it: a new empty row, deleting the row holding the cursor,
// and leaving one empty row.
class GridEditor : public QWidget {
    Q_OBJECT

public:
    // Where the buttons stand: under the grid, or in a column beside it,
    // where a page holds several short lists.
    enum class Buttons { Below, Beside };

    GridEditor(TControlGrid &grid, const GridButtons &buttons, Buttons placement = Buttons::Below);
};

} // namespace tarnwick
