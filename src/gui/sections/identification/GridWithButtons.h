#pragma once

#include "controls/ColumnTypes.h"

#include <QWidget>

namespace tarnwick {

class TControlGrid;
class TFrmPropertiesPages;

// A button below a record grid.
struct GridButton {
    const char *name;
    QString caption;
    QString hint;
};

// The buttons that append a row, delete the current row and leave one
// empty row.
struct GridButtons {
    GridButton append;
    GridButton remove;
    GridButton clear;
};

// A control grid of a sheet with its three record buttons below it.
class GridWithButtons : public QWidget {
    Q_OBJECT

public:
    GridWithButtons(TFrmPropertiesPages &sheet, const QString &gridName, const QString &hint, T_GridColumns columns,
                    const GridButtons &buttons);

    TControlGrid &grid() const { return *m_grid; }

private:
    TControlGrid *m_grid;
};

} // namespace tarnwick
