#pragma once

#include <QStyledItemDelegate>

namespace tarnwick {

// Draws a node of the section tree: the radio mark of an alternative (when
// it has one) before the node's image and text.
class SectionNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the radio mark lies in the rectangle of a node that has one.
    static QRect stateMarkRect(const QRect &itemRect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tarnwick
