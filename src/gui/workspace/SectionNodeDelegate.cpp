/*
 * Paints a tree item with a 16-pixel state mark before its usual content when the model gives the
 * item a state other than NodeState::None, and widens the item's size hint to make room for the
 * mark.
 */
#include "SectionNodeDelegate.h"

#include "NodeImages.h"
#include "SectionTreeModel.h"
#include "workspace/SectionNode.h"

#include <QPainter>

namespace tarnwick {

namespace {

constexpr int markSize = 16;
constexpr int markSpace = markSize + 2;

bool hasStateMark(const QModelIndex &index)
{
    return index.data(SectionTreeModel::StateRole).toInt() != NodeState::None;
}

} // namespace

QRect SectionNodeDelegate::stateMarkRect(const QRect &itemRect)
{
    // For an item with top 0 and height 20, the centre is at y 9, so the mark spans y 2 to 17.
    return {itemRect.left() + 1, itemRect.center().y() - markSize / 2 + 1, markSize, markSize};
}

void SectionNodeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (!hasStateMark(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    stateIcon(index.data(SectionTreeModel::StateRole).toInt()).paint(painter, stateMarkRect(option.rect));
    QStyleOptionViewItem rest(option);
    // The standard painting gets the rectangle without the mark's space, so the item's own icon
    // and text start after the mark.
    rest.rect.setLeft(option.rect.left() + markSpace);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize SectionNodeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    auto size = QStyledItemDelegate::sizeHint(option, index);
    if (hasStateMark(index))
        size.rwidth() += markSpace;
    // Every row is at least markSpace high, with or without a mark, so the 16-pixel mark always
    // fits.
    return size.expandedTo(QSize(0, markSpace));
}

} // namespace tarnwick
