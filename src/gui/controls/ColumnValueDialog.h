#pragma once

#include "ColumnTypes.h"

#include <optional>

class QWidget;

namespace tarnwick {

// Opens the dialog of the column's type for a cell holding `cellText` and
// answers the text for the cell on OK, nothing on Cancel or for a column
// type without a dialog.
std::optional<QString> askColumnValue(const T_Column &column, const QString &cellText,
                                      QWidget *parent);

} // namespace tarnwick
