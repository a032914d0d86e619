#pragma once

#include "workspace/SectionTree.h"

#include <QAbstractItemModel>

#include <functional>

namespace tarnwick {

// Shows the core's section tree to Qt views: texts, node images with their
// fill overlays, and the radio marks of alternatives (StateRole). The model
// follows the tree through its observer, so every change the core's rules
// make appears at once.
class SectionTreeModel : public QAbstractItemModel, private SectionTreeObserver {
    Q_OBJECT

public:
    enum Role { StateRole = Qt::UserRole + 1 };

    explicit SectionTreeModel(SectionTree &tree, QObject *parent = nullptr);
    ~SectionTreeModel() override;

    SectionNode *node(const QModelIndex &index) const;
    QModelIndex indexOf(const SectionNode *node) const;

    // Runs a change that replaces the whole tree (New, Open) as one reset,
    // instead of announcing every node it creates.
    void replaceTree(const std::function<void()> &change);
    // Runs a change that may touch the images of many nodes (choosing an
    // alternative, an edit) and announces it once, so that a large tree is
    // not repainted node by node.
    void changeNodes(const std::function<void()> &change);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // The core asks to show the node and all its sub-nodes collapsed.
    void branchCollapseRequested(const QModelIndex &index);

private:
    void nodesReset() override;
    void nodeInserted(SectionNode &node) override;
    void nodeAboutToBeRemoved(SectionNode &node) override;
    void nodeRemoved(SectionNode &parent) override;
    void nodeChanged(SectionNode &node) override;
    void collapseRequested(SectionNode &node) override;

    SectionTree &m_tree;
    bool m_batchingChanges = false;
    bool m_nodesChanged = false;
};

} // namespace tarnwick
