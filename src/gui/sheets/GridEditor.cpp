/*
 * Helps a sheet put a control grid on a page. designGrid creates the grid through the sheet, so it
 * is bound and transferred like the sheet's other designed controls. The two button sets supply
 * captions and hints for lists of entries or of values. GridEditor lays the grid out with its
 * three buttons under it or beside it, connected to the grid's row slots.
 */
#include "GridEditor.h"

#include "FrmPropertiesPages.h"
#include "Hint.h"
#include "controls/ControlGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

GridButtons entryButtons(const QString &newRow, const QString &removeRow, const QString &clearRows)
{
    return {.newRow = {newRow, GridEditor::tr("&New"), GridEditor::tr("Add New Entry")},
            .removeRow = {removeRow, GridEditor::tr("&Remove"), GridEditor::tr("Delete Entry")},
            .clearRows = {clearRows, GridEditor::tr("&Clear All"), GridEditor::tr("Delete All Entries")}};
}

GridButtons valueButtons(const QString &newRow, const QString &removeRow, const QString &clearRows)
{
    return {.newRow = {newRow, GridEditor::tr("&New"), GridEditor::tr("Add New Value")},
            .removeRow = {removeRow, GridEditor::tr("&Remove"), GridEditor::tr("Delete Value")},
            .clearRows = {clearRows, GridEditor::tr("&Clear All"), GridEditor::tr("Delete All Values")}};
}

TControlGrid *designGrid(TFrmPropertiesPages &sheet, const QString &name, T_GridColumns columns,
                         const QString &hint)
{
    // Created through designControl, so the grid is loaded and saved with the section element of
    // the same name.
    auto *grid = sheet.designControl<TControlGrid>(name);
    grid->setColumns(std::move(columns));
    setHint(*grid, hint);
    return grid;
}

GridEditor::GridEditor(TControlGrid &grid, const GridButtons &buttons, Buttons placement)
{
    // The grid never shrinks below the width its columns were designed for.
    grid.setMinimumWidth(grid.designedWidth());

    auto button = [](const GridButton &design) { return hintedButton(design.name, design.caption, design.hint); };
    auto *newRow = button(buttons.newRow);
    auto *removeRow = button(buttons.removeRow);
    auto *clearRows = button(buttons.clearRows);
    // Under the grid the buttons run across a row; beside it they stack in a column.
    QBoxLayout *row = placement == Buttons::Below ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                  : static_cast<QBoxLayout *>(new QVBoxLayout);
    for (auto *each : {newRow, removeRow, clearRows})
        row->addWidget(each);
    row->addStretch(1);

    // The outer layout runs across the buttons' direction, and the stretch factor of 1 gives the
    // grid all the spare room.
    QBoxLayout *layout = placement == Buttons::Below ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                                     : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&grid, 1);
    layout->addLayout(row);
    // The mnemonic of the label beside the editor reaches the grid.
    setFocusProxy(&grid);

    connect(newRow, &QPushButton::clicked, &grid, &TControlGrid::AppendRow);
    connect(removeRow, &QPushButton::clicked, &grid, &TControlGrid::DeleteRow);
    connect(clearRows, &QPushButton::clicked, &grid, &TControlGrid::ClearRows);
}

} // namespace tarnwick
