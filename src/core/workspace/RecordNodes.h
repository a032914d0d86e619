#pragma once

#include <string>

namespace tarnwick {

class SectionNode;
class TMetaDObject;
class TMetaSection;

// Adds the nodes of a record just added to `list`: a new last child of the
// list's TreeNode bound to `recordElement`, and below it a copy of the
// sub-nodes of the list's first record node, each bound to the element at
// the same place in the new record as its model is in the first record.
// Sub-nodes of elements that the new record lacks (later records of the
// model's nested lists) are left out.
// Appearance (images, state, texts) is copied, overlays are none, and
// nested lists whose node in the first record was their TreeNode get the
// copy as theirs; of such a nested list only its first record node is
// copied, as the new record holds only its first record. Returns the new
// record node, for texts that differ.
// Does nothing and returns none when the list has no TreeNode.
SectionNode *addRecordNodes(TMetaSection &list, TMetaDObject &recordElement, const std::string &recordText);

// The record text of a new record: prefix followed by the number of record
// nodes the list's node will have (removed records are not renumbered).
std::string nextRecordText(const TMetaSection &list, const std::string &prefix);

} // namespace tarnwick
