/*
 * Keeps an in-place edit from emptying a node's name, and makes entering the tree leave a node
 * selected. The delegate is installed at construction, so every editor the tree opens passes its
 * check; focusInEvent runs the base handling first and then adds a selection to whatever node is
 * current.
 */
#include "RecordTree.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace tarnwick {

namespace {

class KeepNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        // A name of only spaces counts as empty too; returning without the base call leaves the
        // model's old text in place.
        if (edit && edit->text().trimmed().isEmpty())
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

RecordTree::RecordTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setItemDelegate(new KeepNameDelegate(this));
}

QTreeWidgetItem *RecordTree::selectedNode() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void RecordTree::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    if (selectedNode())
        return;
    // With no current node the first top-level node becomes current; an empty tree stays without a
    // selection.
    if (!currentItem() && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
    if (auto *current = currentItem())
        current->setSelected(true);
}

} // namespace tarnwick
