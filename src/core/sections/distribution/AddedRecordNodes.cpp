/*
 * Resets the choice nodes in the tree branch of a newly added record to the look they have in a
 * new tree. adjustAddedRecordNodes walks the record node and every descendant depth-first. Any
 * node whose data element's class is in the choiceLooks table takes that entry's image and state
 * and is marked changed. Nodes without data, or whose class has no entry, keep their look.
 */
#include "DistributionInformationSection.h"
#include "workspace/SectionNode.h"

#include <array>

namespace tarnwick {

namespace {

// The choice nodes of an added record start as in a new tree, with the
// first alternative chosen, whatever the copied record shows.
struct ChoiceLook {
    TMetaClass element;
    int image;
    int state;
};

// Entries come in pairs, one per choice: the first alternative is Chosen and the second is
// Unchosen with a grey image, which matches the designed rows of the distribution tree.
constexpr std::array choiceLooks{
    ChoiceLook{metaClassOf<TNonDigitalFormDlgSection>, NodeImage::Key, NodeState::Chosen},
    ChoiceLook{metaClassOf<TDigitalFormDynamicSection>, NodeImage::GreyKeyDots, NodeState::Unchosen},
    ChoiceLook{metaClassOf<TOnlineOptionSection>, NodeImage::KeyDots, NodeState::Chosen},
    ChoiceLook{metaClassOf<TOffLineOptionSection>, NodeImage::GreyKeyDots, NodeState::Unchosen},
    ChoiceLook{metaClassOf<TNetworkAddressDlgSection>, NodeImage::Key, NodeState::Chosen},
    ChoiceLook{metaClassOf<TDialupInstructionsDlgSection>, NodeImage::GreyKey, NodeState::Unchosen},
};

void adjustNode(SectionNode &node)
{
    if (!node.Data)
        return;
    const auto elementClass = node.Data->ClassType();
    for (const auto &look : choiceLooks) {
        if (look.element == elementClass) {
            node.ImageIndex = look.image;
            node.StateIndex = look.state;
            node.changed();
        }
    }
}

// The recursion reaches every depth, so choices nested inside other records, such as
// Online/Offline under a Digital Form record, are reset as well.
void adjustSubtree(SectionNode &node)
{
    adjustNode(node);
    for (int i = 0; i < node.count(); ++i)
        adjustSubtree(*node.child(i));
}

} // namespace

void adjustAddedRecordNodes(SectionNode &recordNode)
{
    adjustSubtree(recordNode);
}

} // namespace tarnwick
