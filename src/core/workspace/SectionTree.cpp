/*
 * Keeps the section tree's nodes, where each node but the root stores only its parent and the root
 * stores the tree, so a node reaches its tree by climbing to the root. New nodes go through
 * append, which takes their text from the tree's pooled set via sharedText and tells the observer.
 * Removal, clearing and swapping report to the observer too, with a reset wherever many nodes
 * change at once. Lookups walk children by comparing node texts.
 */
#include "SectionTree.h"

#include <algorithm>
#include <cassert>
#include <ostream>

namespace tarnwick {

SectionNode::SectionNode(SectionTree &tree)
    : m_isRoot(true)
    , m_tree(&tree)
{
}

SectionNode::SectionNode(SectionNode &parent)
    : m_isRoot(false)
    , m_parent(&parent)
{
}

// The union holds the tree pointer only in the root, so it is read only once m_isRoot is true; the
// cost grows with the node's depth.
SectionTree &SectionNode::tree() const
{
    const SectionNode *node = this;
    while (!node->m_isRoot)
        node = node->m_parent;
    return *node->m_tree;
}

// An index outside 0 to count() - 1 gives null instead of reading past the children.
SectionNode *SectionNode::child(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// Linear search among the siblings; -1 for the root and for a node not found under its parent.
int SectionNode::index() const
{
    if (m_isRoot)
        return -1;
    const auto &siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

// Starting at -1 discounts the invisible root: a grandchild of a top-level node counts its parent,
// the top-level node and the root, giving 2.
int SectionNode::depth() const
{
    int depth = -1;
    for (auto *node = parent(); node; node = node->parent())
        ++depth;
    return depth;
}

// Stops at the node whose parent is the root; called on the root itself, it returns the root.
SectionNode *SectionNode::topLevelAncestor()
{
    SectionNode *node = this;
    while (node->parent() && node->parent()->parent())
        node = node->parent();
    return node;
}

// Equal texts across nodes are stored once, in the tree's text set.
SectionNode &SectionNode::addChild(std::string_view text, int image, int state, TMetaDObject *element)
{
    return append(tree().sharedText(text), image, state, element);
}

// The model's text is reused without another lookup, which the assert ties to the same tree; the
// overlay is not copied and stays None.
SectionNode &SectionNode::addChildLike(const SectionNode &model, TMetaDObject *element)
{
    assert(&model.tree() == &tree());
    return append(model.Text, model.ImageIndex, model.StateIndex, element);
}

// The observer hears of the node only after it sits in m_children, so its index is already valid.
SectionNode &SectionNode::append(NodeText text, int image, int state, TMetaDObject *element)
{
    auto node = std::make_unique<SectionNode>(*this);
    node->Text = text;
    node->ImageIndex = static_cast<std::int8_t>(image);
    node->StateIndex = static_cast<std::int8_t>(state);
    node->Data = element;
    m_children.push_back(std::move(node));
    auto &added = *m_children.back();
    if (auto *observer = tree().observer())
        observer->nodeInserted(added);
    return added;
}

void SectionNode::changed()
{
    if (auto *observer = tree().observer())
        observer->nodeChanged(*this);
}

SectionTree::SectionTree()
    : m_root(std::make_unique<SectionNode>(*this))
{
}

SectionTree::~SectionTree() = default;

// Children go before the texts they were made from; the observer gets one reset, not a removal per
// node.
void SectionTree::clear()
{
    m_root->m_children.clear();
    m_texts.clear();
    if (m_observer)
        m_observer->nodesReset();
}

// After the swap each root still points at its old tree, so both are pointed back; the texts move
// with the nodes made from them.
void SectionTree::swapNodes(SectionTree &other)
{
    std::swap(m_root, other.m_root);
    m_root->m_tree = this;
    other.m_root->m_tree = &other;
    m_texts.swap(other.m_texts);
    for (auto *observer : {m_observer, other.m_observer}) {
        if (observer)
            observer->nodesReset();
    }
}

// The root has no parent and is ignored. The observer hears before the erase while the node still
// exists, then hears of its parent; erasing the owning pointer destroys the node and its
// sub-nodes.
void SectionTree::remove(SectionNode &node)
{
    auto *parent = node.parent();
    if (!parent)
        return;
    if (m_observer)
        m_observer->nodeAboutToBeRemoved(node);
    auto &siblings = parent->m_children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [&](const auto &child) { return child.get() == &node; }));
    if (m_observer)
        m_observer->nodeRemoved(*parent);
}

std::ostream &operator<<(std::ostream &out, const NodeText &text)
{
    return out << text.str();
}

// The transparent hash finds a string_view without building a std::string; a text is inserted only
// when missing.
NodeText SectionTree::sharedText(std::string_view text)
{
    auto found = m_texts.find(text);
    if (found == m_texts.end())
        found = m_texts.emplace(text).first;
    return NodeText(*found);
}

// Explicit stack, children pushed last to first so the first pops first: root children A and B,
// with A holding A1, give A, A1, B.
std::vector<SectionNode *> SectionTree::nodesInOrder() const
{
    std::vector<SectionNode *> order;
    std::vector<SectionNode *> pending;
    for (auto i = m_root->m_children.size(); i-- > 0;)
        pending.push_back(m_root->m_children[i].get());
    while (!pending.empty()) {
        auto *node = pending.back();
        pending.pop_back();
        order.push_back(node);
        for (auto i = node->m_children.size(); i-- > 0;)
            pending.push_back(node->m_children[i].get());
    }
    return order;
}

SectionNode *SectionTree::findTopLevel(const std::string &text) const
{
    for (const auto &node : m_root->m_children) {
        if (node->Text == text)
            return node.get();
    }
    return nullptr;
}

// An empty list gives the root; each step takes the first child whose text matches.
SectionNode *SectionTree::findPath(const std::vector<std::string> &texts) const
{
    SectionNode *node = m_root.get();
    for (const auto &text : texts) {
        SectionNode *next = nullptr;
        for (int i = 0; i < node->count() && !next; ++i) {
            if (node->child(i)->Text == text)
                next = node->child(i);
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}

} // namespace tarnwick
