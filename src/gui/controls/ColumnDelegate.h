#pragma once

#include <QStyledItemDelegate>

namespace tarnwick {

class TControlGrid;

// Gives each cell of a control grid the editor its column describes.
class ColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ColumnDelegate(TControlGrid *grid);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    TControlGrid *m_grid;
};

} // namespace tarnwick
