#pragma once

#include "MetaElement.h"

namespace tarnwick {

// A single-line leaf: "Tag: value".
class TMetaItem : public TMetaDObject {
public:
    TMetaItem() = default;
    explicit TMetaItem(const MetaTraits &traits);

    // Stored exactly as entered, not trimmed.
    std::string Value;

    std::uint8_t kinds() const override { return ItemKind; }
    void Assign(const TMetaDObject &source) override;
    TMetaDObject *FindByName(std::string_view name) override;
    TMetaDObject *FindByLine(std::string_view line) override;
    void Edit() override;
    bool UpdateFillState() override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

    // Adds read text: trimmed and glued on without a separator.
    virtual void AppendValue(std::string_view text);
    // Whether a further tagged line may add to what was read: a single value
    // holds one line, so a second one belongs to another record or is kept
    // as unknown content, never glued on.
    virtual bool TakesAnotherLine() const { return Value.empty(); }
    // Adds a further line of the same value, as other tools wrap long values.
    virtual void AppendContinuation(std::string_view text);
};

// A multi-line leaf: its text lives in Lines only.
class TMetaMemoItem : public TMetaItem {
public:
    using TMetaItem::TMetaItem;

    std::vector<std::string> Lines;

    std::uint8_t kinds() const override { return ItemKind | MemoItemKind; }
    void Assign(const TMetaDObject &source) override;
    bool UpdateFillState() override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
    void WriteProject(MetaTextWriter &file, int level) override;

    // Adds a non-empty text as a new last line.
    void AppendValue(std::string_view text) override;
    // Each tagged line is one more line of the memo, as the standard's
    // repeated address lines are.
    bool TakesAnotherLine() const override { return true; }
    void AppendContinuation(std::string_view text) override;
};

template <>
inline constexpr std::uint8_t elementKindOf<TMetaItem> = ItemKind;
template <>
inline constexpr std::uint8_t elementKindOf<TMetaMemoItem> = MemoItemKind;

} // namespace tarnwick
