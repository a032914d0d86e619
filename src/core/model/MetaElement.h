#pragma once

#include "ElementPool.h"
#include "FillState.h"
#include "StaticName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tarnwick {

class MetaTextWriter;
class TMetaDGroup;
class TMetaDObject;
class TMetaSection;

// A class reference: creates an element of one class. Element lists create
// their members through it, so that records and copies are made by class.
using TMetaClass = std::unique_ptr<TMetaDObject> (*)();

template <class Element>
std::unique_ptr<TMetaDObject> createElement();

// Which class creates the elements of each type, so that an element finds
// its class through its type instead of keeping it: a large record holds
// millions of elements. Every class reference that exists is known before
// the program starts.
namespace elementclasses {
bool add(const std::type_info &type, TMetaClass elementClass);
TMetaClass of(const std::type_info &type);

template <class Element>
inline const bool known = add(typeid(Element), &createElement<Element>);
} // namespace elementclasses

template <class Element>
std::unique_ptr<TMetaDObject> createElement()
{
    static_cast<void>(elementclasses::known<Element>);
    return std::make_unique<Element>();
}

template <class Element>
inline constexpr TMetaClass metaClassOf = &createElement<Element>;

// The model's base classes, as bits of TMetaDObject::kinds(): an element
// names every one it derives from.
enum ElementKind : std::uint8_t {
    ItemKind = 1,
    MemoItemKind = 2,
    SectionKind = 4,
    DynamicSectionKind = 8,
    DynamicGridSectionKind = 16,
    DlgSectionKind = 32,
    DynamicDlgSectionKind = 64,
};

// The kind bit of a base class of the model; none for the standard's own
// element classes. Each base class's header gives its own.
template <class Element>
inline constexpr std::uint8_t elementKindOf = 0;

// What an element's constructor states about it, next to the standard's
// element table. Items use only the first three fields.
struct MetaTraits {
    StaticName TagName;
    StaticName ControlName;
    std::uint8_t Obligation = Optional;
    StaticName StandardNumber;
    StaticName FormClass;
};

// The common base of every metadata element.
class TMetaDObject {
public:
    TMetaDObject() = default;
    explicit TMetaDObject(const MetaTraits &traits);
    virtual ~TMetaDObject() = default;

    TMetaDObject(const TMetaDObject &) = delete;
    TMetaDObject &operator=(const TMetaDObject &) = delete;

    // A record of a million lines is millions of elements.
    static void *operator new(std::size_t size) { return elementpool::allocate(size); }
    static void operator delete(void *element, std::size_t size) noexcept { elementpool::deallocate(element, size); }

    // Names from the standard's tables and the sheets' designs, so that a
    // record of a million elements does not carry a million copies of its tags.
    StaticName ControlName;
    StaticName TagName;

    // The list holding this element, and the section owning that list
    // (none for top-level sections and detached elements).
    TMetaDGroup *Collection() const { return m_collection; }
    TMetaSection *Parent() const;
    int Index() const;
    // The class reference that creates elements of this one's type.
    TMetaClass ClassType() const;

    // The base classes of the model this element derives from: testing
    // them is what elementCast does, at a fraction of the cost of
    // dynamic_cast, which compares type names in the reader's every line.
    virtual std::uint8_t kinds() const { return 0; }

    virtual void Assign(const TMetaDObject &source);
    virtual TMetaDObject *FindByName(std::string_view name);
    virtual TMetaDObject *FindByLine(std::string_view line) = 0;
    virtual void Edit() = 0;
    virtual bool UpdateFillState() = 0;
    virtual void WriteMetadata(MetaTextWriter &file, int level) = 0;
    virtual void WriteProject(MetaTextWriter &file, int level) = 0;

private:
    friend class TMetaDGroup;
    TMetaDGroup *m_collection = nullptr;

public:
    // Last, so that a small member of a derived class can take the room
    // left after them.
    int Level = 0;
    bool Active = true;
    std::uint8_t Obligation = Optional;
    TFillState FillState = fsEmpty;
};

// dynamic_cast for elements: by kind bit to the model's base classes, by
// dynamic_cast to the standard's own classes.
template <class Target, class Element>
Target *elementCast(Element *element)
{
    constexpr auto kind = elementKindOf<std::remove_const_t<Target>>;
    if constexpr (kind != 0)
        return element && (element->kinds() & kind) ? static_cast<Target *>(element) : nullptr;
    else
        return dynamic_cast<Target *>(element);
}

// An ordered list of elements that owns them.
class TMetaDGroup {
public:
    explicit TMetaDGroup(TMetaSection *owner = nullptr)
        : OwnerSection(owner)
    {
    }

    TMetaDGroup(const TMetaDGroup &) = delete;
    TMetaDGroup &operator=(const TMetaDGroup &) = delete;

    TMetaSection *const OwnerSection;

    int Count() const { return static_cast<int>(m_items.size()); }
    TMetaDObject *Items(int index) const;
    TMetaDObject *Last() const { return m_items.empty() ? nullptr : m_items.back().get(); }

    // Creates an element of the given class at the end of the list.
    TMetaDObject &Create(TMetaClass elementClass);

    template <class Element>
    Element &Add()
    {
        return static_cast<Element &>(Create(metaClassOf<Element>));
    }

    // Takes an element out of the list; the caller decides its fate.
    std::unique_ptr<TMetaDObject> Extract(TMetaDObject &element);
    // Appends an element taken out of another list.
    TMetaDObject &Adopt(std::unique_ptr<TMetaDObject> element);
    void Clear();
    int IndexOf(const TMetaDObject &element) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    elementpool::vector<std::unique_ptr<TMetaDObject>> m_items;
};

} // namespace tarnwick
