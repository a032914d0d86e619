/*
 * Wraps QTreeView to turn input into signals the main window interprets. setSectionModel must come
 * before any other call, since each method uses m_model. A lock flag makes presses and double
 * clicks only report lockedNodePressed and drops keys and drags. A radio-mark click is recognised
 * across two events: the press records its index and whether it hit the mark, and the release
 * checks both. Each expansion is checked against canExpand, and nodes it refuses are collapsed
 * again.
 */
#include "SectionTreeView.h"

#include "SectionNodeDelegate.h"
#include "SectionTreeModel.h"
#include "workspace/SectionTreeRules.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarnwick {

SectionTreeView::SectionTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setIndentation(19);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // Rows of one height let the view lay them out without measuring each one.
    setUniformRowHeights(true);
    setAnimated(false);
    setIconSize(QSize(16, 16));
    // The delegate is parented to the view, which deletes it.
    setItemDelegate(new SectionNodeDelegate(this));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Expansion from any source, clicks, keys or expand(), is checked after the fact.
    connect(this, &QTreeView::expanded, this, &SectionTreeView::refuseUnchosenExpansion);
}

void SectionTreeView::setSectionModel(SectionTreeModel *model)
{
    // The typed pointer is kept for node lookups that the generic model() cannot give.
    m_model = model;
    setModel(model);
    connect(model, &SectionTreeModel::branchCollapseRequested, this, &SectionTreeView::collapseBranch);
}

SectionNode *SectionTreeView::selectedNode() const
{
    return m_model->node(currentIndex());
}

void SectionTreeView::selectNode(SectionNode *node)
{
    const auto index = m_model->indexOf(node);
    // Null or the root gives an invalid index, and the selection is then left as it is.
    if (index.isValid())
        setCurrentIndex(index);
}

void SectionTreeView::expandBranch(SectionNode *node)
{
    if (!node || !canExpand(*node))
        return;
    // One layout after all nodes are expanded, not one per node.
    scheduleDelayedItemsLayout();
    expand(m_model->indexOf(node));
    // Only sub-nodes with children are visited; each call checks canExpand again, so a refused
    // alternative stops its whole branch.
    for (int i = 0; i < node->count(); ++i) {
        if (node->child(i)->hasChildren())
            expandBranch(node->child(i));
    }
}

void SectionTreeView::expandAllBranches()
{
    // Rows under the invalid parent are the top-level nodes.
    for (int row = 0; row < m_model->rowCount(); ++row)
        expandBranch(m_model->node(m_model->index(row, 0)));
}

void SectionTreeView::collapseBranch(const QModelIndex &index)
{
    auto *node = m_model->node(index);
    if (!node || !node->hasChildren())
        return;
    // Sub-nodes are collapsed depth first before the node itself.
    for (int i = 0; i < node->count(); ++i)
        collapseBranch(m_model->indexOf(node->child(i)));
    collapse(index);
}

bool SectionTreeView::isOnStateMark(const QModelIndex &index, const QPoint &position) const
{
    const auto *node = m_model->node(index);
    // Nodes without a radio mark never count as hit.
    if (!node || node->StateIndex == NodeState::None)
        return false;
    // The delegate's own rectangle is used, so the area that reacts matches the one painted.
    return SectionNodeDelegate::stateMarkRect(visualRect(index)).contains(position);
}

void SectionTreeView::refuseUnchosenExpansion(const QModelIndex &index)
{
    const auto *node = m_model->node(index);
    // Undoes the expansion Qt has just made when the rules refuse the node.
    if (node && !canExpand(*node))
        collapse(index);
}

void SectionTreeView::mousePressEvent(QMouseEvent *event)
{
    if (m_locked) {
        // The base handler is skipped, so selection and current index stay put; the node is null
        // on empty space.
        emit lockedNodePressed(m_model->node(indexAt(event->position().toPoint())), false);
        return;
    }
    // The base handler runs first, so the pressed node is already current when nodePressed is
    // emitted.
    QTreeView::mousePressEvent(event);
    const auto position = event->position().toPoint();
    const auto index = indexAt(position);
    if (event->button() == Qt::LeftButton) {
        // Persistent, so the index stays right if rows move before the release.
        m_pressIndex = index;
        m_pressOnStateMark = isOnStateMark(index, position);
    }
    // Other buttons are handled by Qt only and not reported.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit nodePressed(m_model->node(index), event->button(), event->globalPosition().toPoint());
}

void SectionTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_locked)
        return;
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const auto index = indexAt(event->position().toPoint());
    // The release may land anywhere on the same node, not only on the mark; a press on the mark
    // released over another row emits nothing.
    const bool markClicked = m_pressOnStateMark && index.isValid() && index == m_pressIndex;
    m_pressIndex = QPersistentModelIndex();
    m_pressOnStateMark = false;
    if (markClicked)
        emit stateMarkClicked(m_model->node(index));
}

void SectionTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_locked) {
        emit lockedNodePressed(m_model->node(indexAt(event->position().toPoint())), true);
        return;
    }
    // Taken before the base handler, which may expand or collapse rows on a double click and shift
    // what lies under the cursor.
    const auto index = indexAt(event->position().toPoint());
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid())
        emit nodeActivated(m_model->node(index));
}

void SectionTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the button down would move the selection.
    if (!m_locked)
        QTreeView::mouseMoveEvent(event);
}

void SectionTreeView::keyPressEvent(QKeyEvent *event)
{
    if (m_locked) {
        // Ignored, so the key goes on to the parent widget.
        event->ignore();
        return;
    }
    // Enter is consumed here and never reaches QTreeView's own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit nodeActivated(selectedNode());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void SectionTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse's popup opens on the press itself; this is the keyboard's.
    if (m_locked || event->reason() != QContextMenuEvent::Keyboard || !currentIndex().isValid())
        return;
    // The popup is placed at the bottom-left of the current row, mapped from viewport to screen
    // coordinates.
    const auto rect = visualRect(currentIndex());
    emit popupRequested(selectedNode(), viewport()->mapToGlobal(rect.bottomLeft()));
}

} // namespace tarnwick
