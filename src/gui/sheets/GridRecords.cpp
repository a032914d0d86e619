/*
 * Copies a section's records into the rows of a table widget and back, one row per record and one
 * column per field. Fixed header rows and columns, read from the grid's FixedRows and FixedCols
 * properties, are skipped, and a mapping from the caller picks the field of the record that each
 * column edits. Loading appends after the rows the grid already holds and leaves an empty row at
 * the end; saving empties the section and rebuilds it from the rows that are not blank.
 */
#include "GridRecords.h"

#include "common/TextConversion.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "model/Text.h"

#include <QTableWidget>
#include <QVariant>

namespace tarnwick {

namespace {

int countProperty(const QTableWidget &grid, const char *name)
{
    const auto value = grid.property(name);
    // A grid without the property counts as having no fixed rows or columns.
    return value.isValid() ? value.toInt() : 0;
}

QString cellText(const QTableWidget &grid, int row, int column)
{
    const auto *cell = grid.item(row, column);
    return cell ? cell->text() : QString();
}

void setCellText(QTableWidget &grid, int row, int column, const QString &text)
{
    if (auto *cell = grid.item(row, column))
        cell->setText(text);
    else
        grid.setItem(row, column, new QTableWidgetItem(text));
}

bool rowIsBlank(const QTableWidget &grid, int row)
{
    for (int column = 0; column < grid.columnCount(); ++column) {
        // A row whose cells hold only spaces is blank too, so it is not saved.
        if (!trimmed(toMetaText(cellText(grid, row, column))).empty())
            return false;
    }
    return true;
}

TMetaItem *fieldOf(TMetaDObject &record, int index)
{
    auto *fields = dynamic_cast<TMetaSection *>(&record);
    // An index with no child, or a child that is not a TMetaItem, gives null, and that cell is
    // left as it is.
    return fields ? dynamic_cast<TMetaItem *>(fields->Children.Items(index)) : nullptr;
}

} // namespace

int fixedRowCount(const QTableWidget &grid)
{
    return countProperty(grid, "FixedRows");
}

int fixedColumnCount(const QTableWidget &grid)
{
    return countProperty(grid, "FixedCols");
}

void loadGridRecords(QTableWidget &grid, TMetaSection &section, const ColumnItem &itemOf)
{
    // At least one row below the fixed ones, which the first record fills.
    if (grid.rowCount() <= fixedRowCount(grid))
        grid.setRowCount(fixedRowCount(grid) + 1);
    for (const auto &record : section.Children) {
        // Each record fills the last row and then adds a new one: with one fixed row and two
        // records, rows 1 and 2 are filled and row 3 stays empty for new input.
        const int row = grid.rowCount() - 1;
        for (int column = fixedColumnCount(grid); column < grid.columnCount(); ++column) {
            if (auto *field = fieldOf(*record, itemOf(column)))
                setCellText(grid, row, column, fromMetaText(field->Value));
        }
        grid.insertRow(grid.rowCount());
    }
}

void saveGridRecords(QTableWidget &grid, TMetaSection &section, const ColumnItem &itemOf)
{
    removeAllRecords(section);
    for (int row = fixedRowCount(grid); row < grid.rowCount(); ++row) {
        if (rowIsBlank(grid, row))
            continue;
        auto *record = section.AddRecord();
        // When no record can be added, the remaining rows are not stored.
        if (!record)
            return;
        for (int column = fixedColumnCount(grid); column < grid.columnCount(); ++column) {
            if (auto *field = fieldOf(*record, itemOf(column)))
                field->Value = toMetaText(cellText(grid, row, column));
        }
    }
}

void removeAllRecords(TMetaSection &section)
{
    section.Children.Clear();
    // The first record built with the section tree is gone with the others.
    if (auto *list = dynamic_cast<TMetaDynamicSection *>(&section))
        list->FirstRecord = nullptr;
}

} // namespace tarnwick
