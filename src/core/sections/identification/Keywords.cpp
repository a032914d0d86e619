/*
 * Builds the four keyword kinds and reads their lines: each kind holds thesaurus records, each a
 * name item and a word list. The kind's FindByLine routes every kind, thesaurus and keyword line
 * to a record, using m_groupOpened to tell whether a kind line has just opened a fresh group.
 * addThesaurus is the only place a kind starts a record, so it also clears that flag. The explicit
 * instantiations at the end emit all three templates for each of the four kinds, so other files
 * can use the aliases without these definitions.
 */
#include "Keywords.h"

#include "model/Text.h"

namespace tarnwick {

template <const KeywordKind &Kind>
KeywordWordSection<Kind>::KeywordWordSection()
    : TMetaDynamicSection({.Obligation = Kind.Obligation})
{
}

template <const KeywordKind &Kind>
TMetaDObject *KeywordWordSection<Kind>::FindByLine(std::string_view line)
{
    return readValueRecord(line, Kind.KeywordTag);
}

template <const KeywordKind &Kind>
TMetaDObject *KeywordWordSection<Kind>::AddRecord(TMetaClass)
{
    // The requested class is ignored: every word record is a keyword item of this kind.
    return &Children.Add<KeywordWordItem<Kind>>();
}

template <const KeywordKind &Kind>
KeywordThesaurusSection<Kind>::KeywordThesaurusSection()
    : TMetaSection({.Obligation = Kind.Obligation})
{
    // thesaurus() and words() read children 0 and 1, so these two Add calls must stay in this
    // order.
    Children.Add<KeywordThesaurusItem<Kind>>();
    Children.Add<KeywordWordSection<Kind>>();
}

template <const KeywordKind &Kind>
KeywordKindSection<Kind>::KeywordKindSection()
    : GroupedRecordsSection({.TagName = Kind.Tag, .ControlName = Kind.ControlName, .Obligation = Kind.Obligation},
                            Kind.Tag)
{
    TreeLevels = 2;
}

template <const KeywordKind &Kind>
TMetaDObject *KeywordKindSection<Kind>::FindByLine(std::string_view line)
{
    const auto key = LineKey(line);
    if (key == Kind.Tag) {
        m_groupOpened = true;
        return this;
    }
    if (key == Kind.ThesaurusTag) {
        // The thesaurus may follow its group's keywords; only a second
        // thesaurus starts the next group.
        auto *last = static_cast<KeywordThesaurusSection<Kind> *>(Children.Last());
        // Example: Theme, thesaurus A, words, Theme, thesaurus B gives two records, the second
        // started by the reopened group; with no kind lines, thesaurus A, words, thesaurus B still
        // splits because A already holds a value, while words followed by a thesaurus share one
        // record.
        auto &record = (m_groupOpened || !last || !last->thesaurus().Value.empty()) ? addThesaurus() : *last;
        record.thesaurus().AppendValue(LineValue(line));
        return this;
    }
    if (key == Kind.KeywordTag) {
        // A keyword before any thesaurus line of its group keeps an empty
        // thesaurus rather than being lost.
        auto &record = (m_groupOpened || Children.Count() == 0)
            ? addThesaurus()
            : static_cast<KeywordThesaurusSection<Kind> &>(*Children.Last());
        // The word list parses the keyword line itself; its result is not needed, since the line
        // counts as taken by this kind either way.
        record.words().FindByLine(line);
        return this;
    }
    return nullptr;
}

template <const KeywordKind &Kind>
TMetaDObject *KeywordKindSection<Kind>::AddRecord(TMetaClass)
{
    return &addThesaurus();
}

template <const KeywordKind &Kind>
KeywordThesaurusSection<Kind> &KeywordKindSection<Kind>::addThesaurus()
{
    m_groupOpened = false;
    return Children.Add<KeywordThesaurusSection<Kind>>();
}

template class KeywordWordSection<themeKeywords>;
template class KeywordWordSection<placeKeywords>;
template class KeywordWordSection<stratumKeywords>;
template class KeywordWordSection<temporalKeywords>;
template class KeywordThesaurusSection<themeKeywords>;
template class KeywordThesaurusSection<placeKeywords>;
template class KeywordThesaurusSection<stratumKeywords>;
template class KeywordThesaurusSection<temporalKeywords>;
template class KeywordKindSection<themeKeywords>;
template class KeywordKindSection<placeKeywords>;
template class KeywordKindSection<stratumKeywords>;
template class KeywordKindSection<temporalKeywords>;

TKeywordsDlg::TKeywordsDlg()
    : TMetaDlgSection({.TagName = "Keywords", .StandardNumber = " 1.6 ", .FormClass = "TFrmKeyWords"})
{
    Children.Add<TThemeSection>();
    Children.Add<TPlaceSection>();
    Children.Add<TStratumSection>();
    Children.Add<TTemporalSection>();
}

} // namespace tarnwick
