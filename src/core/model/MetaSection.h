#pragma once

#include "MetaElement.h"
#include "UnknownContent.h"

namespace tarnwick {

class SectionNode;

// An element with children, written as a header line followed by them.
class TMetaSection : public TMetaDObject {
public:
    TMetaSection();
    explicit TMetaSection(const MetaTraits &traits);

    // Levels of a sheet's tree view that map onto nested sections below this one.
    std::uint8_t TreeLevels = 0;
    TMetaDGroup Children{this};
    // The node of the main section tree that shows this section, if any.
    SectionNode *TreeNode = nullptr;
    // Text looked up in the standard's document when the section is selected.
    StaticName StandardNumber;
    // Lines read under this section that no element takes, written back
    // after the known children.
    UnknownContent Unknown;

    std::uint8_t kinds() const override { return SectionKind; }
    void Assign(const TMetaDObject &source) override;
    TMetaDObject *FindByName(std::string_view name) override;
    TMetaDObject *FindByLine(std::string_view line) override;
    void Edit() override;
    bool UpdateFillState() override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

    // Creates one more record; sections without records answer none.
    virtual TMetaDObject *AddRecord(TMetaClass recordClass = nullptr);
    // Children that this section creates only when one is read or asked
    // for (the kinds of a domain record), as one group that stands for every
    // section of its class: what a walker sees to learn each element the
    // tree can hold. None for most sections.
    virtual const TMetaDGroup *deferredChildren() const { return nullptr; }
    // Takes this section out of its parent's children.
    std::unique_ptr<TMetaDObject> Detach();
    // Whether a top-level section's project heading stands at the margin;
    // the spatial reference section's stands one TAB in.
    virtual bool headsItsPartAtTheMargin() const { return false; }

protected:
    enum class WriteMode { Project, Build };
    // Header at the parent level + 1 (none for an untagged section), then the
    // children; in build mode only complete children and items.
    void writeSection(MetaTextWriter &file, int level, WriteMode mode);
    // Header at the left margin and the children one TAB in, as the top-level
    // sections write themselves.
    void writeAtMargin(MetaTextWriter &file, WriteMode mode);
    void writeChildren(MetaTextWriter &file, WriteMode mode);
    // The children of a record that a file wrote under the heading of the
    // record before it, where the standard lets one heading hold several:
    // at that record's level, without a heading of their own.
    void writeUnderPreviousHeading(MetaTextWriter &file, int level, WriteMode mode);
    // The lines kept as unknown content: those below the heading at Level,
    // then those that stood beside the section at the margin. Every writer
    // of a section writes them, so that no line a file held is lost.
    void writeUnknownLines(MetaTextWriter &file) const;
    bool holdsUnknownBelow() const;
    // The any-record rule: complete as soon as one child is, partial as soon
    // as one is partial; obligations are not consulted.
    bool updateFromAnyChild();
};

// A section whose children are repeated records of one kind.
class TMetaDynamicSection : public TMetaSection {
public:
    using TMetaSection::TMetaSection;

    // The record built with the section tree, so that its node has an element.
    TMetaDObject *FirstRecord = nullptr;
    // The reader has handed FirstRecord its opening line.
    bool FirstRecordClaimed = false;

    std::uint8_t kinds() const override { return SectionKind | DynamicSectionKind; }
    TMetaDObject *FindByLine(std::string_view line) override;

    // The record that a record's opening line fills: the record built with
    // the tree the first time, a new one afterwards.
    TMetaDObject *ClaimRecord(TMetaClass recordClass = nullptr);

protected:
    // The usual reading of lists of single values: a line with the record tag
    // adds a record holding the line's value, which becomes the open element.
    TMetaDObject *readValueRecord(std::string_view line, std::string_view recordTag);
};

// Records entered row by row in a grid: complete as soon as one record is.
class TMetaDynamicGridSection : public TMetaDynamicSection {
public:
    using TMetaDynamicSection::TMetaDynamicSection;

    std::uint8_t kinds() const override { return SectionKind | DynamicSectionKind | DynamicGridSectionKind; }
    bool UpdateFillState() override;
};

// A section edited in its own property sheet, named by form class.
class TMetaDlgSection : public TMetaSection {
public:
    TMetaDlgSection() = default;
    explicit TMetaDlgSection(const MetaTraits &traits);

    // A name of the sheets' catalogue.
    StaticName FormClass;

    std::uint8_t kinds() const override { return SectionKind | DlgSectionKind; }
    void Edit() override;
};

// A repeatable dialog section.
class TMetaDynamicDlgSection : public TMetaDlgSection {
public:
    using TMetaDlgSection::TMetaDlgSection;

    std::uint8_t kinds() const override { return SectionKind | DlgSectionKind | DynamicDlgSectionKind; }
    TMetaDObject *FindByLine(std::string_view line) override;
};

// The next record of the list that holds `record`, read under `record`'s
// heading, where the standard lets one heading hold several records.
template <class Record>
Record &addRecordUnderSameHeading(Record &record)
{
    auto &next = static_cast<Record &>(*record.Parent()->AddRecord());
    next.SharesHeading = true;
    return next;
}

template <>
inline constexpr std::uint8_t elementKindOf<TMetaSection> = SectionKind;
template <>
inline constexpr std::uint8_t elementKindOf<TMetaDynamicSection> = DynamicSectionKind;
template <>
inline constexpr std::uint8_t elementKindOf<TMetaDynamicGridSection> = DynamicGridSectionKind;
template <>
inline constexpr std::uint8_t elementKindOf<TMetaDlgSection> = DlgSectionKind;
template <>
inline constexpr std::uint8_t elementKindOf<TMetaDynamicDlgSection> = DynamicDlgSectionKind;

} // namespace tarnwick
