/*
 * Adapts the core's section tree to Qt's item model: each index carries its SectionNode as the
 * internal pointer, and its row is the node's position among its siblings. The root node never
 * gets an index and stands for the invalid parent. The model registers itself as the tree's
 * observer and turns each callback into Qt's insert, remove, reset or dataChanged notices.
 * replaceTree detaches the observer while the tree is rebuilt and announces one reset instead.
 * changeNodes makes nodeChanged only note that something changed, then emits a single dataChanged
 * at the end.
 */
#include "SectionTreeModel.h"

#include "NodeImages.h"
#include "common/TextConversion.h"
#include "model/UnknownContent.h"

namespace tarnwick {

SectionTreeModel::SectionTreeModel(SectionTree &tree, QObject *parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
{
    m_tree.setObserver(this);
}

SectionTreeModel::~SectionTreeModel()
{
    // Only detach when this model is still the observer; clearing it unconditionally would also
    // cut off an observer set later.
    if (m_tree.observer() == this)
        m_tree.setObserver(nullptr);
}

SectionNode *SectionTreeModel::node(const QModelIndex &index) const
{
    // The pointer stored by createIndex in index() and indexOf() comes back here; an invalid index
    // gives null, which callers check.
    return index.isValid() ? static_cast<SectionNode *>(index.internalPointer()) : nullptr;
}

QModelIndex SectionTreeModel::indexOf(const SectionNode *node) const
{
    // Null and the root, which has no parent, both map to the invalid index, so top-level nodes
    // report an invalid parent as Qt expects.
    if (!node || !node->parent())
        return {};
    return createIndex(node->index(), 0, const_cast<SectionNode *>(node));
}

void SectionTreeModel::replaceTree(const std::function<void()> &change)
{
    beginResetModel();
    // With the observer detached, the change's inserts and removals raise no begin/end calls
    // inside the reset, which would otherwise be nested in it.
    m_tree.setObserver(nullptr);
    change();
    m_tree.setObserver(this);
    endResetModel();
}

void SectionTreeModel::changeNodes(const std::function<void()> &change)
{
    m_batchingChanges = true;
    // Cleared first so that a change touching no node emits nothing.
    m_nodesChanged = false;
    change();
    m_batchingChanges = false;
    // Only the top-level rows are named, e.g. index(0,0) to index(2,0) for three top-level nodes;
    // an empty tree emits nothing, since index(-1,0) would be invalid.
    if (m_nodesChanged && m_tree.topLevelCount() > 0)
        emit dataChanged(index(0, 0), index(m_tree.topLevelCount() - 1, 0));
}

QModelIndex SectionTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const SectionNode *parentNode = parent.isValid() ? node(parent) : &m_tree.root();
    // Only column 0 has children; a null child gives an invalid index.
    auto *child = column == 0 ? parentNode->child(row) : nullptr;
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex SectionTreeModel::parent(const QModelIndex &child) const
{
    const auto *childNode = node(child);
    return childNode ? indexOf(childNode->parent()) : QModelIndex();
}

int SectionTreeModel::rowCount(const QModelIndex &parent) const
{
    // Children hang off column 0 only, so other columns report none.
    if (parent.column() > 0)
        return 0;
    const SectionNode *parentNode = parent.isValid() ? node(parent) : &m_tree.root();
    return parentNode->count();
}

int SectionTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

namespace {

// Where a record read from a file held lines that fit no element: the user
// finds them by the nodes that hold them.
QVariant unknownContentNote(const SectionNode &node)
{
    // Nodes without Data never carry a note, and a count of 0 gives an empty QVariant, so no
    // tooltip shows.
    const auto count = node.Data ? unknownLineCount(*node.Data) : 0;
    if (count == 0)
        return {};
    // The single-line case has its own sentence rather than "1 lines".
    return count == 1 ? SectionTreeModel::tr("1 line read from the file fits no element of the standard here; "
                                             "it is kept and saved as it was.")
                      : SectionTreeModel::tr("%1 lines read from the file fit no element of the standard here; "
                                             "they are kept and saved as they were.")
                            .arg(count);
}

} // namespace

QVariant SectionTreeModel::data(const QModelIndex &index, int role) const
{
    const auto *shown = node(index);
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return fromMetaText(shown->Text);
    case Qt::DecorationRole:
        return nodeIcon(shown->ImageIndex, shown->OverlayIndex);
    case StateRole:
        return int(shown->StateIndex);
    case Qt::ToolTipRole:
    // Tooltip and status tip share the same note.
    case Qt::StatusTipRole:
        return unknownContentNote(*shown);
    default:
        return {};
    }
}

void SectionTreeModel::nodesReset()
{
    beginResetModel();
    endResetModel();
}

void SectionTreeModel::nodeInserted(SectionNode &node)
{
    // The core appends sub-nodes only, so nothing after the new row moves.
    const int row = node.parent()->count() - 1;
    // The node is already appended, so count()-1 is its row, e.g. row 3 once the parent holds four
    // children; begin and end come together after the fact.
    beginInsertRows(indexOf(node.parent()), row, row);
    endInsertRows();
}

void SectionTreeModel::nodeAboutToBeRemoved(SectionNode &node)
{
    const int row = node.index();
    // The row is closed in nodeRemoved; the node is still in place here, so index() is its current
    // row.
    beginRemoveRows(indexOf(node.parent()), row, row);
}

void SectionTreeModel::nodeRemoved(SectionNode &)
{
    // Must pair with the beginRemoveRows of nodeAboutToBeRemoved.
    endRemoveRows();
}

void SectionTreeModel::nodeChanged(SectionNode &node)
{
    // Inside changeNodes the change is only recorded, to be announced once.
    if (m_batchingChanges) {
        m_nodesChanged = true;
        return;
    }
    const auto changed = indexOf(&node);
    emit dataChanged(changed, changed);
}

void SectionTreeModel::collapseRequested(SectionNode &node)
{
    emit branchCollapseRequested(indexOf(&node));
}

} // namespace tarnwick
