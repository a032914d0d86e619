#pragma once

#include "model/MetaElement.h"

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace tarnwick {

class TMetaSection;

// The record class a tree node is saved as; none for the section's own.
using NodeRecordClassOf = std::function<TMetaClass(QTreeWidgetItem &node)>;

// Shows the nested records of a section as tree nodes, TreeLevels deep. A
// record made of a name item and a section of sub-records shows as one node
// named by the item, with the sub-records below it.
void loadTreeNodes(QTreeWidget &tree, TMetaSection &section);
// Rebuilds the section's records from the nodes. Branches that do not reach
// the last level make no record (a thesaurus without keywords is none) but
// stay in the tree, where the user made them.
void saveTreeNodes(QTreeWidget &tree, TMetaSection &section, const NodeRecordClassOf &recordClassOf);

} // namespace tarnwick
