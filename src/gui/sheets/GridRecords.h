#pragma once

#include <functional>

class QTableWidget;

namespace tarnwick {

class TMetaSection;

// The record child that a grid column edits.
using ColumnItem = std::function<int(int column)>;

// Grids name their fixed title rows and fixed columns in the properties
// "FixedRows" and "FixedCols". Without them the title row is the grid's
// header and no column is fixed.
int fixedRowCount(const QTableWidget &grid);
int fixedColumnCount(const QTableWidget &grid);

// One row per record of a grid section, in record order, below the fixed
// rows, and one empty row at the end for new input.
void loadGridRecords(QTableWidget &grid, TMetaSection &section, const ColumnItem &itemOf);
// Rebuilds the records from the rows; rows that are entirely blank are
// dropped wherever they are.
void saveGridRecords(QTableWidget &grid, TMetaSection &section, const ColumnItem &itemOf);

// Removes every record of a repeatable section.
void removeAllRecords(TMetaSection &section);

} // namespace tarnwick
