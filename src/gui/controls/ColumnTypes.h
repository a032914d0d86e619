#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick {

// How the cells of a control grid column are edited.
enum T_ColumnType : std::uint8_t {
    ctEnum,        // a drop-down list of the pick list
    ctList,        // several pick list entries, chosen in "Select Items..."
    ctMasked,      // plain typing
    ctDate,        // "New Date" with month and day optional
    ctUnknownDate, // the same, or "Unknown"
    ctPresentDate, // the same, or "Unknown", or "Present"
    ctTime,        // "New Time"
    ctUnknownTime, // the same, or "Unknown"
    ctLat,         // "New Lat./Long." for a latitude
    ctLong,        // "New Lat./Long." for a longitude
};

// The button at the right end of a cell's editor.
enum T_ColumnButtonStyle : std::uint8_t {
    cbsPick,     // a drop-down button, when the pick list has entries
    cbsEllipsis, // a button that opens the column type's dialog
    cbsNone,
};

// One column of a control grid, as a sheet declares it, for example
// {.Title = "Type", .Width = 100, .colType = ctEnum, .PickList = {...}}.
struct T_Column {
    QString Title = QStringLiteral("column");
    // Unset: as wide as the title.
    std::optional<int> Width;
    T_ColumnType colType = ctMasked;
    // Unset: the style the column type selects.
    std::optional<T_ColumnButtonStyle> ButtonStyle;
    QStringList PickList;
    // The most entries the drop-down list shows at once.
    int DropDownRows = 7;

    T_ColumnButtonStyle buttonStyle() const;
    // Whether the cell's text comes only from a value dialog: dates, times
    // and coordinates must keep the standard's form.
    bool takesDialogValuesOnly() const;
};

using T_GridColumns = std::vector<T_Column>;

} // namespace tarnwick
