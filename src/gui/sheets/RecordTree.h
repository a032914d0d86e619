#pragma once

#include <QTreeWidget>

namespace tarnwick {

// A tree of named records edited in place, such as thesauri and their
// keywords. A name edited to empty keeps its old text,
// since a nameless record would drop out of the file; and the buttons that
// act on "the selected node" always have one the user can see: entering
// the tree selects its current node.
class RecordTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit RecordTree(QWidget *parent = nullptr);

    // The node the user sees selected, if any.
    QTreeWidgetItem *selectedNode() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace tarnwick
