#pragma once

#include "SectionNode.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace tarnwick {

// What a view of the section tree needs to hear to stay in step.
class SectionTreeObserver {
public:
    virtual ~SectionTreeObserver() = default;
    virtual void nodesReset() {}
    virtual void nodeInserted(SectionNode & /*node*/) {}
    virtual void nodeAboutToBeRemoved(SectionNode & /*node*/) {}
    // The node is gone from the sub-nodes of `parent`.
    virtual void nodeRemoved(SectionNode & /*parent*/) {}
    virtual void nodeChanged(SectionNode & /*node*/) {}
    // The node and all its sub-nodes are to be shown collapsed.
    virtual void collapseRequested(SectionNode & /*node*/) {}
};

// The nodes of the main section tree. The top-level nodes are the children
// of an invisible root.
class SectionTree {
public:
    SectionTree();
    ~SectionTree();

    SectionTree(const SectionTree &) = delete;
    SectionTree &operator=(const SectionTree &) = delete;

    SectionNode &root() { return *m_root; }
    int topLevelCount() const { return m_root->count(); }
    SectionNode *topLevel(int index) const { return m_root->child(index); }

    void clear();
    // Exchanges the nodes of the two trees; each keeps its observer.
    void swapNodes(SectionTree &other);
    // Deletes the node with its sub-nodes.
    void remove(SectionNode &node);
    // Every node, parents before children, in display order.
    std::vector<SectionNode *> nodesInOrder() const;
    SectionNode *findTopLevel(const std::string &text) const;
    // The node reached from a top-level node through the node texts, such
    // as {"Identification", "Citation"}; none when a text is not found.
    SectionNode *findPath(const std::vector<std::string> &texts) const;

    void setObserver(SectionTreeObserver *observer) { m_observer = observer; }
    SectionTreeObserver *observer() const { return m_observer; }

    // The tree's one copy of `text`.
    NodeText sharedText(std::string_view text);

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_set<std::string, TextHash, std::equal_to<>> m_texts;
    std::unique_ptr<SectionNode> m_root;
    SectionTreeObserver *m_observer = nullptr;
};

} // namespace tarnwick
