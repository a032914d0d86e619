#include "MetaElement.h"

#include "MetaSection.h"

#include <algorithm>
#include <unordered_map>

namespace tarnwick {

namespace elementclasses {

namespace {
// Filled while the program starts and only read afterwards. The element
// classes live in the program itself, never in a library of their own, so
// each has one type_info: its address is the key (a type_index hashes the
// type's name, hundreds of characters for the leaf templates).
std::unordered_map<const std::type_info *, TMetaClass> &classes()
{
    static std::unordered_map<const std::type_info *, TMetaClass> all;
    return all;
}
} // namespace

bool add(const std::type_info &type, TMetaClass elementClass)
{
    classes().emplace(&type, elementClass);
    return true;
}

TMetaClass of(const std::type_info &type)
{
    const auto found = classes().find(&type);
    return found == classes().end() ? nullptr : found->second;
}

} // namespace elementclasses

TMetaDObject::TMetaDObject(const MetaTraits &traits)
    : ControlName(traits.ControlName)
    , TagName(traits.TagName)
    , Obligation(traits.Obligation)
{
}

TMetaClass TMetaDObject::ClassType() const
{
    return elementclasses::of(typeid(*this));
}

TMetaSection *TMetaDObject::Parent() const
{
    return m_collection ? m_collection->OwnerSection : nullptr;
}

int TMetaDObject::Index() const
{
    return m_collection ? m_collection->IndexOf(*this) : -1;
}

void TMetaDObject::Assign(const TMetaDObject &source)
{
    TagName = source.TagName;
}

TMetaDObject *TMetaDObject::FindByName(std::string_view)
{
    return nullptr;
}

TMetaDObject *TMetaDGroup::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

TMetaDObject &TMetaDGroup::Create(TMetaClass elementClass)
{
    auto element = elementClass();
    element->m_collection = this;
    m_items.push_back(std::move(element));
    return *m_items.back();
}

std::unique_ptr<TMetaDObject> TMetaDGroup::Extract(TMetaDObject &element)
{
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [&](const auto &item) { return item.get() == &element; });
    if (found == m_items.end())
        return nullptr;
    auto taken = std::move(*found);
    m_items.erase(found);
    taken->m_collection = nullptr;
    return taken;
}

TMetaDObject &TMetaDGroup::Adopt(std::unique_ptr<TMetaDObject> element)
{
    element->m_collection = this;
    m_items.push_back(std::move(element));
    return *m_items.back();
}

void TMetaDGroup::Clear()
{
    m_items.clear();
}

int TMetaDGroup::IndexOf(const TMetaDObject &element) const
{
    // Records are mostly looked up near the end of long lists.
    for (auto i = m_items.size(); i-- > 0;) {
        if (m_items[i].get() == &element)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace tarnwick
