#include "RecordChecker.h"

#include "AlternativeGroups.h"
#include "ElementNames.h"
#include "OrderRules.h"
#include "StandardReference.h"
#include "ValueForms.h"
#include "ValueRule.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "model/Text.h"
#include "workspace/Project.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace tarnwick {

namespace {

// Where an element is: the node that shows it or holds it on its sheet, and
// the path of names down to it.
struct Place {
    std::vector<std::string> NodePath;
    std::string Path;
};

// Whether the last name of a path of names joined by "/" is `name`.
bool endsWithName(const std::string &path, const std::string &name)
{
    if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0)
        return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

class RecordChecker {
public:
    explicit RecordChecker(const SectionTree &tree)
    {
        for (const auto *node : tree.nodesInOrder())
            if (node->Data)
                m_nodes.emplace(node->Data, node);
    }

    std::vector<Problem> check(const TMetaDGroup &sections)
    {
        for (const auto &section : sections)
            collectSourceAbbreviations(*section);
        for (const auto &section : sections) {
            if (!section->Active)
                continue;
            const auto place = placeOf(*section, Place{});
            if (section->FillState == fsEmpty) {
                if (section->Obligation == Mandatory)
                    reportMissing(*section, place);
                continue;
            }
            checkElement(*section, place);
        }
        return std::move(m_problems);
    }

private:
    Place placeOf(const TMetaDObject &element, const Place &parent) const
    {
        Place place = parent;
        std::string name;
        if (const auto node = m_nodes.find(&element); node != m_nodes.end()) {
            name = node->second->Text;
            place.NodePath.push_back(name);
        } else if (!element.TagName.empty()) {
            name = elementName(element);
        }
        // An element that repeats its parent's name (the Citation element and
        // the citation it holds) adds nothing to the path.
        if (!name.empty() && !endsWithName(place.Path, name))
            place.Path += (place.Path.empty() ? "" : "/") + name;
        return place;
    }

    void report(const TMetaDObject &element, const Place &place, Severity level, std::string message)
    {
        m_problems.push_back(
            {level, place.NodePath, place.Path, elementNumber(element), std::string(element.TagName), std::move(message)});
    }

    bool isChosenAlternative(const TMetaDObject &element) const
    {
        const auto node = m_nodes.find(&element);
        return node != m_nodes.end() && node->second->StateIndex == NodeState::Chosen;
    }

    void reportMissing(const TMetaDObject &element, const Place &place)
    {
        if (isChosenAlternative(element))
            report(element, place, Severity::Error,
                   "The chosen alternative " + elementName(element) + " is empty; fill it in or choose another");
        else
            report(element, place, Severity::Error, elementName(element) + " is missing; the standard requires it");
        m_problems.back().Missing = true;
    }

    void checkElement(const TMetaDObject &element, const Place &place)
    {
        if (const auto *section = elementCast<const TMetaSection>(&element)) {
            checkSection(*section, place);
            return;
        }
        const auto *item = elementCast<const TMetaItem>(&element);
        // Multi-line items hold free text.
        if (!item || elementCast<const TMetaMemoItem>(item))
            return;
        if (const auto *rule = valueRuleByTag(item->TagName)) {
            if (auto problem = valueProblem(*rule, item->Value))
                report(element, place, rule->Kind == ValueKind::Words ? Severity::Warning : Severity::Error,
                       std::move(*problem));
        }
        checkSourceReference(*item, place);
    }

    // A process step names the sources it used and produced by their
    // citation abbreviations, which the lineage's sources give.
    void collectSourceAbbreviations(const TMetaDObject &element)
    {
        if (const auto *section = elementCast<const TMetaSection>(&element)) {
            for (const auto &child : section->Children)
                collectSourceAbbreviations(*child);
        } else if (const auto *item = elementCast<const TMetaItem>(&element);
                   item && item->TagName == sourceAbbreviationTag) {
            m_sourceAbbreviations.emplace(trimmed(item->Value));
        }
    }

    void checkSourceReference(const TMetaItem &item, const Place &place)
    {
        if (item.TagName != "Source_Used_Citation_Abbreviation" && item.TagName != "Source_Produced_Citation_Abbreviation")
            return;
        const auto value = trimmed(item.Value);
        if (value.empty() || m_sourceAbbreviations.count(std::string(value)))
            return;
        report(item, place, Severity::Error,
               "\"" + excerpt(value) + "\" is the citation abbreviation of no source of the lineage");
    }

    void checkSection(const TMetaSection &section, const Place &place)
    {
        const auto problemsBefore = m_problems.size();
        const auto &groups = alternativeGroups(section);
        // Records entered in a grid: an empty row is not written and asks for nothing.
        const bool emptyRecordsIgnored = elementCast<const TMetaDynamicGridSection>(&section) != nullptr;
        const bool measuredValues = section.TagName != attributeTag || holdsRangeDomain(section);
        int index = -1;
        for (const auto &child : section.Children) {
            ++index;
            if (!child->Active)
                continue;
            const auto childPlace = placeOf(*child, place);
            if (child->FillState != fsEmpty) {
                checkElement(*child, childPlace);
                continue;
            }
            if (emptyRecordsIgnored)
                continue;
            if (const auto *group = groupOf(groups, index)) {
                if (index == group->Children.front() && !anyFilled(section, *group))
                    reportNoAlternative(section, *group, place);
                continue;
            }
            // A complete section has all it needs: an empty mandatory child
            // there is an alternative that the section's own rule passed over.
            if (child->Obligation == Mandatory && section.FillState != fsComplete)
                reportMissing(*child, childPlace);
            else if (child->Obligation == MandatoryIfApplicable && (measuredValues || !measuredValueItem(*child)))
                report(*child, childPlace, Severity::Warning,
                       elementName(*child) + " is empty; give it if it applies to the data set");
        }
        checkAlternativesGiven(section, groups, place);
        if (!measuredValues)
            checkMeasuresWithoutRange(section, place);
        checkOrder(section, place);
        if (section.FillState == fsPartial && m_problems.size() == problemsBefore)
            report(section, place, Severity::Warning, elementName(section) + " is only partly filled in");
    }

    // Units of measure and measurement resolution describe the values of a
    // range domain. The 1998 XML encoding holds them inside the range domain
    // only, so for an attribute without one they have no place there: the
    // export keeps them where the attribute gives them, which the schema rejects.
    static bool holdsRangeDomain(const TMetaSection &attribute)
    {
        return anyDescendant(attribute, [](const TMetaDObject &element) {
            return element.TagName == "Range_Domain" && element.Active && element.FillState != fsEmpty;
        });
    }

    static const TMetaDObject *measuredValueItem(const TMetaDObject &element)
    {
        const TMetaDObject *found = nullptr;
        anyDescendant(element, [&found](const TMetaDObject &candidate) {
            if (candidate.TagName == "Attribute_Units_of_Measure" ||
                candidate.TagName == "Attribute_Measurement_Resolution")
                found = &candidate;
            return found != nullptr;
        });
        return found;
    }

    void checkMeasuresWithoutRange(const TMetaSection &attribute, const Place &place)
    {
        for (const auto &child : attribute.Children) {
            const auto *item = measuredValueItem(*child);
            if (!item || !child->Active || child->FillState == fsEmpty)
                continue;
            report(*item, placeOf(*item, placeOf(*child, place)), Severity::Warning,
                   elementName(*item) +
                       " describes the values of a range domain, which this attribute does not have; "
                       "the XML encoding has no place for it here");
        }
    }

    static bool anyDescendant(const TMetaDObject &element, const std::function<bool(const TMetaDObject &)> &test)
    {
        if (test(element))
            return true;
        const auto *section = elementCast<const TMetaSection>(&element);
        return section && std::any_of(section->Children.begin(), section->Children.end(),
                                      [&test](const auto &child) { return anyDescendant(*child, test); });
    }

    // Sections of one class with children of the same classes have the same
    // alternatives: records of a list ask once.
    const std::vector<AlternativeGroup> &alternativeGroups(const TMetaSection &section)
    {
        std::vector<TMetaClass> classes{section.ClassType()};
        for (const auto &child : section.Children)
            classes.push_back(child->ClassType());
        auto known = m_alternatives.find(classes);
        if (known == m_alternatives.end())
            known = m_alternatives.emplace(std::move(classes), alternativeGroupsOf(section)).first;
        return known->second;
    }

    static const AlternativeGroup *groupOf(const std::vector<AlternativeGroup> &groups, int index)
    {
        for (const auto &group : groups)
            if (std::find(group.Children.begin(), group.Children.end(), index) != group.Children.end())
                return &group;
        return nullptr;
    }

    static bool holdsValues(const TMetaDObject &element)
    {
        return element.Active && element.FillState != fsEmpty;
    }

    static bool anyFilled(const TMetaSection &section, const AlternativeGroup &group)
    {
        return std::any_of(group.Children.begin(), group.Children.end(),
                           [&](int index) { return holdsValues(*section.Children.Items(index)); });
    }

    // A record that gives two alternatives keeps both until the user
    // chooses: the tree shows one of them chosen, the sheet of a version or
    // a domain shows the first, and the other is written back unseen.
    void checkAlternativesGiven(const TMetaSection &section, const std::vector<AlternativeGroup> &groups,
                                const Place &place)
    {
        for (const auto &group : groups) {
            if (group.SeveralAllowed)
                continue;
            std::vector<const TMetaDObject *> given;
            for (int index : group.Children)
                if (holdsValues(*section.Children.Items(index)))
                    given.push_back(section.Children.Items(index));
            if (given.size() > 1)
                reportAlternativesGiven(section, given, place);
        }
    }

    void reportAlternativesGiven(const TMetaSection &section, const std::vector<const TMetaDObject *> &given,
                                 const Place &place)
    {
        std::string names;
        bool chosenInTree = false;
        for (std::size_t at = 0; at < given.size(); ++at) {
            const auto node = m_nodes.find(given[at]);
            const bool shown = node != m_nodes.end();
            chosenInTree = chosenInTree || (shown && (node->second->StateIndex == NodeState::Chosen ||
                                                      node->second->StateIndex == NodeState::Unchosen));
            names += at == 0 ? "" : at + 1 == given.size() ? " and " : ", ";
            names += shown ? node->second->Text.str() : elementName(*given[at]);
        }
        const bool two = given.size() == 2;
        report(section, place, Severity::Warning,
               names + (two ? " both" : " all") + " hold values; the standard allows one: choose one " +
                   (chosenInTree ? "in the tree" : "on the sheet") +
                   (two ? ", the other is kept until then" : ", the others are kept until then"));
    }

    void reportNoAlternative(const TMetaSection &section, const AlternativeGroup &group, const Place &place)
    {
        // The tree often marks each alternative optional and leaves the choice
        // to the section's fill rule; the standard makes one of them mandatory.
        const bool required = std::any_of(group.Children.begin(), group.Children.end(), [&](int index) {
            const auto &alternative = *section.Children.Items(index);
            const auto *row = referenceElementByTag(alternative.TagName);
            return alternative.Obligation == Mandatory || (row && row->Obligation == "Mandatory");
        });
        if (!required)
            return;
        // The user chose one of them in the tree: that one is to be filled in.
        for (int index : group.Children) {
            if (isChosenAlternative(*section.Children.Items(index))) {
                const auto &chosen = *section.Children.Items(index);
                reportMissing(chosen, placeOf(chosen, place));
                return;
            }
        }
        std::string names;
        for (int index : group.Children)
            if (section.Children.Items(index)->Active)
                names += (names.empty() ? "" : ", ") + elementName(*section.Children.Items(index));
        // A group without a tag or number of its own, such as the format
        // version, is named by the element that holds it, as the place shows.
        const bool nameless = section.TagName.empty() && trimmed(section.StandardNumber).empty();
        const auto holder = nameless && !place.NodePath.empty() ? place.NodePath.back() : elementName(section);
        report(section, place, Severity::Error, holder + " needs one of: " + names);
        m_problems.back().Missing = true;
    }

    void checkOrder(const TMetaSection &section, const Place &place)
    {
        for (const auto &rule : orderRules) {
            const auto *reported = itemValue(section, rule.reportedTag);
            const auto *other = itemValue(section, rule.otherTag);
            if (!reported || !other)
                continue;
            const auto reportedNumber = realNumber(trimmed(reported->Value));
            const auto otherNumber = realNumber(trimmed(other->Value));
            if (!reportedNumber || !otherNumber)
                continue;
            const bool broken = rule.notAbove ? *reportedNumber > *otherNumber : *reportedNumber < *otherNumber;
            if (broken)
                report(*reported, placeOf(*reported, place), rule.level, std::string(rule.message));
        }
    }

    static const TMetaItem *itemValue(const TMetaSection &section, std::string_view tag)
    {
        for (const auto &child : section.Children)
            if (child->TagName == tag)
                return elementCast<const TMetaItem>(child.get());
        return nullptr;
    }

    std::unordered_map<const TMetaDObject *, const SectionNode *> m_nodes;
    // Class references in the total order that std::less gives pointers.
    struct ClassesOrder {
        bool operator()(const std::vector<TMetaClass> &left, const std::vector<TMetaClass> &right) const
        {
            return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                                std::less<TMetaClass>());
        }
    };
    std::map<std::vector<TMetaClass>, std::vector<AlternativeGroup>, ClassesOrder> m_alternatives;
    std::vector<Problem> m_problems;
    std::set<std::string> m_sourceAbbreviations;
    static constexpr std::string_view sourceAbbreviationTag = "Source_Citation_Abbreviation";
    static constexpr std::string_view attributeTag = "Attribute";
};

} // namespace

std::vector<Problem> checkRecord(const TMetaDGroup &sections, const SectionTree &tree)
{
    return RecordChecker(tree).check(sections);
}

std::vector<Problem> checkRecord(Project &project)
{
    return checkRecord(project.Sections(), project.Tree());
}

} // namespace tarnwick
