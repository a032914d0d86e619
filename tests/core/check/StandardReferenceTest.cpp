#include "check/StandardReference.h"
#include "model/MetaSection.h"
#include "sections/entity/AttributeDomain.h"
#include "workspace/Project.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace tarnwick {
namespace {

TEST(StandardReference, ReadsTheElementRowsOfTheTables)
{
    const auto elements = parseStandardReference("# Title\n\n| Number | Name | Tag | Obligation | Repeats | Content | "
                                                 "Description |\n|---|---|---|---|---|---|---|\n"
                                                 "| 1.4.1 | Progress | Progress | Mandatory | No | \"Complete\", "
                                                 "\"Planned\" | How far. |\nA paragraph | with a bar.\n");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].Number, "1.4.1");
    EXPECT_EQ(elements[0].Tag, "Progress");
    EXPECT_EQ(elements[0].Obligation, "Mandatory");
    EXPECT_EQ(elements[0].Content, "\"Complete\", \"Planned\"");
    EXPECT_EQ(referenceElementByTag("Source_Currentness_Reference")->Number, "2.5.1.4.1");
}

// What the element tree says of one tag, wherever it occurs.
struct CoreElement {
    std::set<std::string> obligations;
    std::set<bool> repeats;
};

const char *obligationName(std::uint8_t obligation)
{
    switch (obligation) {
    case Mandatory: return "Mandatory";
    case MandatoryIfApplicable: return "Mandatory if applicable";
    default: return "Optional";
    }
}

// Every element of a project, with one more record in each list so that
// the records' elements show too: a section is a list when it can add a
// record, and the children of the record's class repeat. A record states its
// list's obligation.
void collect(TMetaDObject &element, bool repeats, const TMetaDObject *list, std::map<std::string, CoreElement> &found,
             int depth)
{
    // A domain record creates its kinds when one is read or asked for.
    if (auto *domain = dynamic_cast<TAttributeDomainValuesDlgSection *>(&element))
        domain->createEveryKind();
    auto *section = dynamic_cast<TMetaSection *>(&element);
    const TMetaDObject *record = section && depth < 40 ? section->AddRecord() : nullptr;
    if (!element.TagName.empty()) {
        auto &entry = found[std::string(element.TagName)];
        // An untagged list, and an untagged sheet that holds only this element
        // or its list, states its obligation.
        const TMetaDObject *stating = list && list->TagName.empty() ? list : &element;
        for (auto *parent = stating->Parent(); parent && parent->TagName.empty() && parent->Children.Count() == 1;
             parent = parent->Parent())
            stating = parent;
        entry.obligations.insert(obligationName(stating->Obligation));
        entry.repeats.insert(repeats);
    }
    if (!section)
        return;
    for (const auto &child : section->Children) {
        const bool isRecord = record && child->ClassType() == record->ClassType();
        collect(*child, isRecord, isRecord ? section : nullptr, found, depth + 1);
    }
}

// The standard's schema and element table, as the project keeps copies of them.
std::string sharedFile(const std::string &name)
{
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
    return testing::fileBytes(name == "short-names.tsv" ? root.parent_path().parent_path() / "src/core/xml/short-names.tsv"
                                              : root / "xml/data" / name);
}

// How often the schema lets each short name occur in its parent, at most.
std::map<std::string, long> schemaMaxOccurs()
{
    std::map<std::string, long> maximum;
    const std::regex element(R"re(<xsd:element ref="([^"]+)")re");
    const std::regex occurs(R"re(maxOccurs="([^"]+)")re");
    const std::regex typeName(R"re(<xsd:complexType name="([^"]+)")re");
    for (int section = 1; section <= 10; ++section) {
        char name[64];
        std::snprintf(name, sizeof name, "xsd/fgdc-std-001-1998-sect%02d.xsd", section);
        std::istringstream lines(sharedFile(name));
        std::vector<long> groups;
        std::string type;
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_search(line, match, typeName))
                type = match[1];
            long times = 1;
            if (std::regex_search(line, match, occurs))
                times = match[1] == "unbounded" ? 1000 : std::stol(match[1]);
            if (line.find("<xsd:sequence") != std::string::npos || line.find("<xsd:choice") != std::string::npos) {
                if (line.find("/>") == std::string::npos)
                    groups.push_back(times);
            } else if (line.find("</xsd:sequence>") != std::string::npos || line.find("</xsd:choice>") != std::string::npos) {
                groups.pop_back();
            } else if (std::regex_search(line, match, element) && type != "mapprojpType") {
                // The schema's generic bag of projection parameters takes any six of
                // them; each projection's own type tells how often a parameter occurs.
                for (long group : groups)
                    times *= group;
                auto &entry = maximum[match[1]];
                entry = std::max(entry, times);
            }
        }
    }
    return maximum;
}

// Where the XML encoding repeats an element differently from the text form.
const std::set<std::string> encodedDifferently{
    // XML groups each point's coordinates in a repeated G-Ring_Point.
    "G-Ring_Latitude",
    "G-Ring_Longitude",
    // Repeated in XML only as the dates of Multiple_Dates/Times.
    "Single_Date/Time",
};

// The schema's short name of each tag of the standard.
std::map<std::string, std::string> shortNames()
{
    std::map<std::string, std::string> names;
    std::istringstream rows(sharedFile("short-names.tsv"));
    for (std::string row; std::getline(rows, row);) {
        const auto first = row.find('\t');
        const auto second = row.find('\t', first + 1);
        names[row.substr(first + 1, second - first - 1)] = row.substr(second + 1);
    }
    return names;
}

// The differences between the reference and the element tree that are known
// and not yet mended, one a line: "number tag: what, reference / tree".
std::set<std::string> knownTreeDifferences()
{
    std::set<std::string> lines;
    std::istringstream text(
        testing::fileBytes(std::filesystem::path(__FILE__).parent_path() / "fixtures" / "tree-differences.txt"));
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line.front() != '#')
            lines.insert(line);
    return lines;
}

TEST(StandardReference, TellsTheRepetitionsOfTheSchema)
{
    const auto maximum = schemaMaxOccurs();
    const auto names = shortNames();
    int compared = 0;
    for (const auto &row : standardReference()) {
        const auto shortName = names.find(row.Tag);
        if (shortName == names.end() || encodedDifferently.count(row.Tag))
            continue;
        if (const auto occurs = maximum.find(shortName->second); occurs != maximum.end()) {
            ++compared;
            EXPECT_EQ(occurs->second > 1, row.Repeats != "No") << row.Number << " " << row.Tag << " repeats: " << row.Repeats;
        }
    }
    EXPECT_GT(compared, 250);
}

// The tree's icons show the elements' obligations and the records it can
// add: every difference from the reference is either mended or listed, and a
// listed one that is mended must leave the list.
TEST(StandardReference, TellsTheObligationsAndRepetitionsOfTheTree)
{
    Project project;
    std::map<std::string, CoreElement> core;
    for (const auto &section : project.Sections())
        collect(*section, false, nullptr, core, 0);

    std::set<std::string> differences;
    int compared = 0;
    for (const auto &row : standardReference()) {
        const auto inCore = core.find(row.Tag);
        if (inCore == core.end())
            continue;
        ++compared;
        const auto where = row.Number + " " + row.Tag + ": ";
        const auto &obligations = inCore->second.obligations;
        if (obligations != std::set<std::string>{row.Obligation}) {
            std::string inTree;
            for (const auto &obligation : obligations)
                inTree += (inTree.empty() ? "" : ", ") + obligation;
            differences.insert(where + "obligation " + row.Obligation + " / " + inTree);
        }
        const bool repeats = row.Repeats != "No";
        if (!inCore->second.repeats.count(repeats))
            differences.insert(where + "repeats " + row.Repeats + " / " + (repeats ? "No" : "Yes"));
    }
    EXPECT_GT(compared, 250);
    EXPECT_EQ(differences, knownTreeDifferences());
}

} // namespace
} // namespace tarnwick
