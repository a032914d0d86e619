#pragma once

#include "NodeText.h"
#include "model/ElementPool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class SectionTree;
class TMetaDObject;

// Image indexes of the section tree: obligation drawings, their grey
// versions for unchosen alternatives, fill overlays and records.
namespace NodeImage {
enum : int {
    Key = 0,
    Question = 1,
    KeyQuestion = 2,
    QuestionDots = 3,
    KeyDots = 4,
    KeyQuestionDots = 5,
    GreyKey = 6,
    GreyQuestion = 7,
    GreyKeyQuestion = 8,
    GreyKeyDots = 9,
    GreyQuestionDots = 10,
    GreyKeyQuestionDots = 11,
    Partial = 12,
    Complete = 13,
    Record = 14,
    RecordDots = 15,
};
}

// State images: the radio marks of a group of alternatives.
namespace NodeState {
enum : int { None = -1, Unchosen = 2, Chosen = 3 };
}

// Overlay indexes: the fill marks drawn over a node's image.
namespace NodeOverlay {
enum : int { None = -1, Partial = 0, Complete = 1 };
}

// One node of the main section tree, bound to the element it shows.
class SectionNode {
public:
    // The invisible root of `tree`.
    explicit SectionNode(SectionTree &tree);
    explicit SectionNode(SectionNode &parent);

    SectionNode(const SectionNode &) = delete;
    SectionNode &operator=(const SectionNode &) = delete;

    // A large record has a node for each of its records' elements.
    static void *operator new(std::size_t size) { return elementpool::allocate(size); }
    static void operator delete(void *node, std::size_t size) noexcept { elementpool::deallocate(node, size); }

    NodeText Text;
    // The element shown; the node does not own it.
    TMetaDObject *Data = nullptr;
    std::int8_t ImageIndex = NodeImage::Key;
    std::int8_t StateIndex = NodeState::None;
    std::int8_t OverlayIndex = NodeOverlay::None;

    SectionTree &tree() const;
    SectionNode *parent() const { return m_isRoot ? nullptr : m_parent; }
    int count() const { return static_cast<int>(m_children.size()); }
    SectionNode *child(int index) const;
    int index() const;
    // 0 for the top-level nodes.
    int depth() const;
    bool hasChildren() const { return !m_children.empty(); }
    SectionNode *topLevelAncestor();

    // Appends a child node and tells the tree's observer.
    SectionNode &addChild(std::string_view text, int image, int state = NodeState::None,
                          TMetaDObject *element = nullptr);
    // Appends a child node with the text, image and state of `model`, a
    // node of the same tree, showing `element`.
    SectionNode &addChildLike(const SectionNode &model, TMetaDObject *element);
    // Tells the observer that text, images, state or overlay changed.
    void changed();

private:
    friend class SectionTree;
    SectionNode &append(NodeText text, int image, int state, TMetaDObject *element);

    // A large record has hundreds of thousands of nodes: only the root keeps
    // the tree, which the others reach through it.
    bool m_isRoot;
    union {
        SectionNode *m_parent;
        SectionTree *m_tree;
    };
    elementpool::vector<std::unique_ptr<SectionNode>> m_children;
};

} // namespace tarnwick
