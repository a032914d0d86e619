#include "SectionTreeRules.h"

#include "SectionTree.h"
#include "model/MetaSection.h"

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

constexpr int greyImageCount = 6;
// Grey version of images 0 to 5; the grey drawings of 3 and 4 are stored swapped.
constexpr std::array<int, greyImageCount> greyOf{6, 7, 8, 10, 9, 11};

bool isRecordImage(int image)
{
    return image == NodeImage::Record || image == NodeImage::RecordDots;
}

// The nodes below `node` in display order, walked rather than collected: a
// large record has hundreds of thousands of them.
template <class Visit>
void visitInOrder(SectionNode &node, const Visit &visit)
{
    for (int i = 0; i < node.count(); ++i) {
        auto &child = *node.child(i);
        visit(child);
        visitInOrder(child, visit);
    }
}

// The same nodes in reverse display order, children before their parent.
template <class Visit>
void visitBackwards(SectionNode &node, const Visit &visit)
{
    for (int i = node.count(); i-- > 0;) {
        auto &child = *node.child(i);
        visitBackwards(child, visit);
        visit(child);
    }
}

bool isAlternative(const SectionNode &node)
{
    return node.StateIndex == NodeState::Chosen || node.StateIndex == NodeState::Unchosen;
}

void setOverlayFromElement(SectionNode &node)
{
    node.OverlayIndex = node.Data ? overlayForFillState(node.Data->FillState) : NodeOverlay::None;
}

void markChosen(SectionNode &node)
{
    node.Data->Active = true;
    node.StateIndex = NodeState::Chosen;
    node.ImageIndex = normalImage(node.ImageIndex);
}

// Shows an alternative as not chosen, leaving its element as it is.
void showUnchosen(SectionNode &node)
{
    node.StateIndex = NodeState::Unchosen;
    node.ImageIndex = greyImage(node.ImageIndex);
}

void markUnchosen(SectionNode &node)
{
    if (node.Data)
        node.Data->Active = false;
    showUnchosen(node);
}

SectionNode *chosenSibling(SectionNode &node)
{
    auto *parent = node.parent();
    for (int i = 0; i < parent->count(); ++i) {
        auto *sibling = parent->child(i);
        if (sibling->StateIndex == NodeState::Chosen)
            return sibling;
    }
    return nullptr;
}

// Walks back in display order from the node's parent to the first node.
void refreshOverlaysBackFrom(SectionNode &node)
{
    const auto order = node.tree().nodesInOrder();
    const auto start = std::find(order.begin(), order.end(), node.parent());
    if (start == order.end())
        return;
    for (auto it = std::make_reverse_iterator(start + 1); it != order.rend(); ++it) {
        auto *visited = *it;
        if (visited->Data && visited->Data->Active) {
            visited->Data->UpdateFillState();
            setOverlayFromElement(*visited);
        } else {
            visited->OverlayIndex = NodeOverlay::None;
        }
        visited->changed();
    }
}

} // namespace

int overlayForFillState(int fillState)
{
    switch (fillState) {
    case fsComplete:
        return NodeOverlay::Complete;
    case fsPartial:
        return NodeOverlay::Partial;
    default:
        return NodeOverlay::None;
    }
}

int greyImage(int image)
{
    if (image >= 0 && image < greyImageCount)
        return greyOf[static_cast<std::size_t>(image)];
    return image;
}

int normalImage(int image)
{
    const auto found = std::find(greyOf.begin(), greyOf.end(), image);
    return found == greyOf.end() ? image : static_cast<int>(found - greyOf.begin());
}

NodePopup popupFor(const SectionNode &node)
{
    if (!node.Data)
        return NodePopup::None;
    if (node.Text == "Spatial Data Organization")
        return NodePopup::Organization;
    if (node.Text == "Distribution Information")
        return NodePopup::Distribution;
    const int image = node.ImageIndex;
    if (node.depth() == 0 && image >= 0 && image <= 5)
        return NodePopup::TopSection;
    if (elementCast<const TMetaDynamicSection>(node.Data) && image < greyImageCount)
        return NodePopup::Add;
    if (isRecordImage(image))
        return node.index() > 0 ? NodePopup::Remove : NodePopup::Section;
    if (node.hasChildren() && image < greyImageCount)
        return NodePopup::Section;
    if (image >= greyImageCount)
        return NodePopup::None;
    return NodePopup::Dialog;
}

bool propertiesEnabled(const SectionNode &node)
{
    return !node.hasChildren();
}

bool buildSectionEnabled(const SectionNode &node)
{
    return node.depth() == 0 && node.Data && node.Data->FillState == fsComplete;
}

bool canExpand(const SectionNode &node)
{
    return node.StateIndex != NodeState::Unchosen;
}

std::string currentSectionText(SectionNode &node)
{
    return "Current Section -> " + node.topLevelAncestor()->Text.str();
}

bool chooseAlternative(SectionNode &node)
{
    if (node.StateIndex != NodeState::Unchosen || !node.Data)
        return false;
    auto *previous = chosenSibling(node);
    if (previous) {
        previous->OverlayIndex = NodeOverlay::None;
        markUnchosen(*previous);
        previous->changed();
        if (auto *observer = node.tree().observer())
            observer->collapseRequested(*previous);
    }
    // Alternatives that a record gave beside the chosen one stay active
    // until the user chooses: this choice settles the whole group.
    auto *parent = node.parent();
    for (int i = 0; i < parent->count(); ++i) {
        auto *sibling = parent->child(i);
        if (sibling != &node && isAlternative(*sibling) && sibling->Data)
            sibling->Data->Active = false;
    }
    markChosen(node);
    setOverlayFromElement(node);
    node.changed();
    if (previous && previous->Data && previous->Data->FillState != node.Data->FillState)
        refreshOverlaysBackFrom(node);
    return true;
}

void restoreAlternatives(SectionTree &tree)
{
    visitBackwards(tree.root(), [](SectionNode &node) {
        if (!node.Data || !isAlternative(node) || node.Data->FillState == fsEmpty)
            return;
        // The first alternative that holds data is chosen; another that
        // holds data too stays active, so that it is written back and the
        // check can tell the user, who then chooses between them.
        auto *parent = node.parent();
        for (int i = 0; i < parent->count(); ++i) {
            auto *sibling = parent->child(i);
            if (sibling == &node || !isAlternative(*sibling))
                continue;
            if (sibling->Data && sibling->Data->FillState != fsEmpty)
                showUnchosen(*sibling);
            else
                markUnchosen(*sibling);
        }
        markChosen(node);
    });
    updateOverlays(tree);
}

void updateOverlays(SectionTree &tree)
{
    visitInOrder(tree.root(), [](SectionNode &node) {
        setOverlayFromElement(node);
        node.changed();
    });
}

void refreshAfterEdit(SectionNode &node)
{
    if (!node.Data)
        return;
    // The section's own node shows whether it counts: complete but inactive is not.
    if (node.Data->UpdateFillState())
        node.OverlayIndex = NodeOverlay::Complete;
    else
        node.OverlayIndex = node.Data->FillState == fsPartial ? NodeOverlay::Partial : NodeOverlay::None;
    node.changed();
    if (node.depth() == 0)
        return;
    const auto order = node.tree().nodesInOrder();
    const auto start = std::find(order.begin(), order.end(), node.parent());
    for (auto it = std::make_reverse_iterator(start + 1); it != order.rend(); ++it) {
        auto *visited = *it;
        if (visited->Data && visited->Data->Active) {
            visited->Data->UpdateFillState();
            setOverlayFromElement(*visited);
            visited->changed();
        }
        if (visited->depth() == 0)
            break;
    }
}

bool buildMetadataEnabled(const TMetaDGroup &sections)
{
    return std::all_of(sections.begin(), sections.end(), [](const auto &section) {
        return section->Obligation != Mandatory || section->FillState == fsComplete;
    });
}

void addRecord(SectionNode &node)
{
    if (auto *section = elementCast<TMetaSection>(node.Data))
        section->AddRecord();
}

void removeRecord(SectionNode &node)
{
    auto *section = elementCast<TMetaSection>(node.Data);
    node.Data = nullptr;
    // The record goes with its node; nothing refers to it afterwards.
    if (section)
        section->Detach();
    node.tree().remove(node);
}

} // namespace tarnwick
