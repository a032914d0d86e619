/*
 * A dynamic section whose records are claimed by a tag while reading and appended together with
 * their tree nodes on Add. Subclasses hook in once the record exists and once its nodes do.
 */
#include "TreeRecordList.h"

#include "RecordNodes.h"
#include "model/Text.h"

namespace tarnwick {

TreeRecordList::TreeRecordList(const MetaTraits &traits, TMetaClass recordClass, std::string_view recordTag,
                               std::string nodeTextPrefix)
    : TMetaDynamicSection(traits)
    , m_recordClass(recordClass)
    , m_recordTag(recordTag)
    , m_nodeTextPrefix(std::move(nodeTextPrefix))
{
}

TMetaDObject *TreeRecordList::FindByLine(std::string_view line)
{
    // A line with another key is not claimed by this list.
    if (LineKey(line) != m_recordTag)
        return nullptr;
    return ClaimRecord();
}

TMetaDObject *TreeRecordList::AddRecord(TMetaClass)
{
    auto &record = Children.Create(m_recordClass);
    recordCreated(record);
    // addRecordNodes may give no node, and then the second hook is skipped.
    if (auto *node = addRecordNodes(*this, record, nextRecordText(*this, m_nodeTextPrefix)))
        recordNodesAdded(*node);
    return &record;
}

bool TreeRecordList::UpdateFillState()
{
    // The children are evaluated first, so the fill state updates even when the list is inactive.
    return updateFromAnyChild() && Active;
}

} // namespace tarnwick
