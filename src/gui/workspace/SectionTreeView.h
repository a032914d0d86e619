#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

namespace tarnwick {

class SectionNode;
class SectionTreeModel;

// The view of the section tree. It turns mouse and keyboard input into the
// user's intentions (a press on a node, a click on a radio mark, a double
// click, a request for the node's popup) and leaves their meaning to the
// main window; it only refuses to expand alternatives that are not chosen.
class SectionTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit SectionTreeView(QWidget *parent = nullptr);

    void setSectionModel(SectionTreeModel *model);
    SectionTreeModel *sectionModel() const { return m_model; }

    SectionNode *selectedNode() const;
    void selectNode(SectionNode *node);
    // Expands the node and every sub-node that may be expanded.
    void expandBranch(SectionNode *node);
    // Expands every node of the tree that may be expanded.
    void expandAllBranches();
    void collapseBranch(const QModelIndex &index);
    bool isOnStateMark(const QModelIndex &index, const QPoint &position) const;

    // While a property sheet is open the tree keeps its selection and
    // ignores keyboard navigation; presses are only reported as refused.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }

signals:
    // A press of the left or right button; `node` is none on empty space.
    void nodePressed(tarnwick::SectionNode *node, Qt::MouseButton button, const QPoint &globalPosition);
    // Press and release on the same node, the press on its radio mark.
    void stateMarkClicked(tarnwick::SectionNode *node);
    // A double click, or Enter on the selected node.
    void nodeActivated(tarnwick::SectionNode *node);
    // A press or a double click while the tree is locked.
    void lockedNodePressed(tarnwick::SectionNode *node, bool doubleClick);
    // The popup asked for from the keyboard.
    void popupRequested(tarnwick::SectionNode *node, const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refuseUnchosenExpansion(const QModelIndex &index);

    SectionTreeModel *m_model = nullptr;
    bool m_locked = false;
    QPersistentModelIndex m_pressIndex;
    bool m_pressOnStateMark = false;
};

} // namespace tarnwick
