/*
 * Builds a row of New, Remove and Clear All buttons under a control grid and connects each
 * straight to the grid's AppendRow, DeleteRow and ClearRows slots; the row keeps no state, so the
 * grid alone decides what a click does.
 */
#include "GridButtons.h"

#include "Hint.h"
#include "controls/ControlGrid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tarnwick {

GridButtons::GridButtons(TControlGrid &grid, const GridButtonNames &names)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *newRow = hintedButton(names.newRow, tr("&New"), tr("Add New Entry"));
    auto *removeRow = hintedButton(names.removeRow, tr("&Remove"), tr("Delete Entry"));
    auto *clearRows = hintedButton(names.clearRows, tr("&Clear All"), tr("Delete All Entries"));
    for (auto *button : {newRow, removeRow, clearRows})
        row->addWidget(button);
    // The stretch keeps the buttons at the left.
    row->addStretch(1);

    connect(newRow, &QPushButton::clicked, &grid, &TControlGrid::AppendRow);
    connect(removeRow, &QPushButton::clicked, &grid, &TControlGrid::DeleteRow);
    connect(clearRows, &QPushButton::clicked, &grid, &TControlGrid::ClearRows);
}

} // namespace tarnwick
