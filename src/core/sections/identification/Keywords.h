#pragma once

#include "GroupedRecordsSection.h"
#include "model/MetaItem.h"

namespace tarnwick {

// Keywords: words from named thesauri in four kinds. Each kind holds
// thesaurus records, each a thesaurus name and its list of keywords; the
// kinds differ only in their tags and obligation.
struct KeywordKind {
    std::string_view Tag;
    std::string_view ControlName;
    std::uint8_t Obligation;
    std::string_view ThesaurusTag;
    std::string_view KeywordTag;
};

inline constexpr KeywordKind themeKeywords{"Theme", "trVTheme", Mandatory, "Theme_Keyword_Thesaurus",
                                           "Theme_Keyword"};
inline constexpr KeywordKind placeKeywords{"Place", "trVPlace", Optional, "Place_Keyword_Thesaurus",
                                           "Place_Keyword"};
inline constexpr KeywordKind stratumKeywords{"Stratum", "trVStratum", Optional, "Stratum_Keyword_Thesaurus",
                                             "Stratum_Keyword"};
inline constexpr KeywordKind temporalKeywords{"Temporal", "trVTemp", Optional, "Temporal_Keyword_Thesaurus",
                                              "Temporal_Keyword"};

template <const KeywordKind &Kind>
class KeywordWordItem : public TMetaItem {
public:
    KeywordWordItem()
        : TMetaItem({.TagName = Kind.KeywordTag, .Obligation = Kind.Obligation})
    {
    }
};

template <const KeywordKind &Kind>
class KeywordThesaurusItem : public TMetaItem {
public:
    KeywordThesaurusItem()
        : TMetaItem({.TagName = Kind.ThesaurusTag, .Obligation = Kind.Obligation})
    {
    }
};

// The keywords of one thesaurus, written at the level of its name.
template <const KeywordKind &Kind>
class KeywordWordSection : public TMetaDynamicSection {
public:
    KeywordWordSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

// One thesaurus: its name and its keywords.
template <const KeywordKind &Kind>
class KeywordThesaurusSection : public TMetaSection {
public:
    KeywordThesaurusSection();

    TMetaItem &thesaurus() { return static_cast<TMetaItem &>(*Children.Items(0)); }
    KeywordWordSection<Kind> &words() { return static_cast<KeywordWordSection<Kind> &>(*Children.Items(1)); }
};

// The thesauri of one kind, each written below a kind line of its own.
template <const KeywordKind &Kind>
class KeywordKindSection : public GroupedRecordsSection {
public:
    KeywordKindSection();

    // Takes the kind line, thesaurus lines and keyword lines, whether the
    // text repeats the kind line per thesaurus or not.
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;

private:
    KeywordThesaurusSection<Kind> &addThesaurus();

    // A kind line was read and no record started since: a keyword read now
    // belongs to a thesaurus group of its own.
    bool m_groupOpened = false;
};

using TThemeWordItem = KeywordWordItem<themeKeywords>;
using TThemeThesaurusItem = KeywordThesaurusItem<themeKeywords>;
using TThemeWordSection = KeywordWordSection<themeKeywords>;
using TThemeThesaurusSection = KeywordThesaurusSection<themeKeywords>;
using TThemeSection = KeywordKindSection<themeKeywords>;

using TPlaceWordItem = KeywordWordItem<placeKeywords>;
using TPlaceThesaurusItem = KeywordThesaurusItem<placeKeywords>;
using TPlaceWordSection = KeywordWordSection<placeKeywords>;
using TPlaceThesaurusSection = KeywordThesaurusSection<placeKeywords>;
using TPlaceSection = KeywordKindSection<placeKeywords>;

using TStratumWordItem = KeywordWordItem<stratumKeywords>;
using TStratumThesaurusItem = KeywordThesaurusItem<stratumKeywords>;
using TStratumWordSection = KeywordWordSection<stratumKeywords>;
using TStratumThesaurusSection = KeywordThesaurusSection<stratumKeywords>;
using TStratumSection = KeywordKindSection<stratumKeywords>;

using TTemporalWordItem = KeywordWordItem<temporalKeywords>;
using TTemporalThesaurusItem = KeywordThesaurusItem<temporalKeywords>;
using TTemporalWordSection = KeywordWordSection<temporalKeywords>;
using TTemporalThesaurusSection = KeywordThesaurusSection<temporalKeywords>;
using TTemporalSection = KeywordKindSection<temporalKeywords>;

class TKeywordsDlg : public TMetaDlgSection {
public:
    TKeywordsDlg();
};

} // namespace tarnwick
