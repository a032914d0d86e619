/*
 * Derives how a column is edited from its type, with an explicit ButtonStyle overriding the type's
 * default.
 */
#include "ColumnTypes.h"

namespace tarnwick {

T_ColumnButtonStyle T_Column::buttonStyle() const
{
    if (ButtonStyle)
        return *ButtonStyle;
    switch (colType) {
    case ctEnum:
        return cbsPick;
    case ctMasked:
        return cbsNone;
    default:
        return cbsEllipsis;
    }
}

bool T_Column::takesDialogValuesOnly() const
{
    // For example, a ctDate column given cbsNone may be typed into.
    if (buttonStyle() != cbsEllipsis)
        return false;
    switch (colType) {
    case ctEnum:
    case ctList:
    case ctMasked:
        return false;
    default:
        return true;
    }
}

} // namespace tarnwick
