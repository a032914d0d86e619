#include "GridEditor.h"

#include "Hint.h"
#include "controls/ControlGrid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarnwick {

GridEditor::GridEditor(TControlGrid &grid, const GridButtonNames &names)
{
    grid.setMinimumWidth(grid.horizontalHeader()->length() + 2 * grid.frameWidth()
                         + grid.verticalScrollBar()->sizeHint().width());

    auto *newRow = hintedButton(names.newRow, tr("&New"), tr("Add New Entry"));
    auto *removeRow = hintedButton(names.removeRow, tr("&Remove"), tr("Delete Entry"));
    auto *clearRows = hintedButton(names.clearRows, tr("&Clear All"), tr("Delete All Entries"));
    auto *buttons = new QHBoxLayout;
    for (auto *button : {newRow, removeRow, clearRows})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&grid, 1);
    layout->addLayout(buttons);

    connect(newRow, &QPushButton::clicked, &grid, &TControlGrid::AppendRow);
    connect(removeRow, &QPushButton::clicked, &grid, &TControlGrid::DeleteRow);
    connect(clearRows, &QPushButton::clicked, &grid, &TControlGrid::ClearRows);
}

} // namespace tarnwick
