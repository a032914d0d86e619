/*
 * Builds a widget of a sheet's control grid above a right-aligned row of append, remove and clear
 * buttons. Each button is connected straight to the grid's own slot. The grid comes from the
 * sheet's designControl, and grid() hands it back to the caller.
 */
#include "GridWithButtons.h"

#include "controls/ControlGrid.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/Hint.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

QPushButton *gridButton(QBoxLayout &row, const GridButton &design)
{
    auto *button = new QPushButton(design.caption);
    button->setObjectName(QLatin1String(design.name));
    setHint(*button, design.hint);
    row.addWidget(button);
    return button;
}

} // namespace

GridWithButtons::GridWithButtons(TFrmPropertiesPages &sheet, const QString &gridName, const QString &hint,
                                 T_GridColumns columns, const GridButtons &buttons)
{
    m_grid = sheet.designControl<TControlGrid>(gridName);
    m_grid->setColumns(std::move(columns));
    setHint(*m_grid, hint);

    auto *row = new QHBoxLayout;
    // The stretch in front of the buttons pushes them to the right edge.
    row->addStretch(1);
    auto *add = gridButton(*row, buttons.append);
    auto *remove = gridButton(*row, buttons.remove);
    auto *clear = gridButton(*row, buttons.clear);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the grid all the spare height, while the button row keeps its own height.
    layout->addWidget(m_grid, 1);
    layout->addLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    connect(add, &QPushButton::clicked, m_grid, &TControlGrid::AppendRow);
    connect(remove, &QPushButton::clicked, m_grid, &TControlGrid::DeleteRow);
    connect(clear, &QPushButton::clicked, m_grid, &TControlGrid::ClearRows);
}

} // namespace tarnwick
