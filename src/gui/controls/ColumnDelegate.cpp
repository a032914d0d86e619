#include "ColumnDelegate.h"

#include "ColGridInplaceEdit.h"
#include "ControlGrid.h"

namespace tarnwick {

ColumnDelegate::ColumnDelegate(TControlGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

QWidget *ColumnDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    const T_GridColumns &columns = m_grid->Columns();
    if (index.column() >= static_cast<int>(columns.size()))
        return nullptr;
    auto *editor =
        new TColGridInplaceEdit(columns[static_cast<std::size_t>(index.column())], parent);
    // A value from the list or a dialog goes into the cell at once.
    connect(editor, &TColGridInplaceEdit::valueChosen, this,
            [this, editor] { emit const_cast<ColumnDelegate *>(this)->commitData(editor); });
    return editor;
}

} // namespace tarnwick
