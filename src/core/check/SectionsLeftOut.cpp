#include "SectionsLeftOut.h"

#include "ElementNames.h"
#include "RecordChecker.h"
#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

// How many parts and problems one line names before it only counts the others.
constexpr std::size_t namedEntries = 3;

// Notes whether anything was written, and keeps none of it.
class WrittenOrNot : public MetaTextWriter {
public:
    bool written()
    {
        flush();
        return m_written;
    }

protected:
    void flushChunk(std::string_view chunk) override { m_written = m_written || !chunk.empty(); }

private:
    bool m_written = false;
};

// A complete section is always written, which a test holds every record
// fixture to; whether an incomplete one is, the build itself tells, at
// little cost, since it writes little or nothing of it.
bool buildWrites(TMetaDObject &section)
{
    if (section.FillState == fsComplete && section.Active)
        return true;
    WrittenOrNot writer;
    section.WriteMetadata(writer, 0);
    return writer.written();
}

// The build writes of a section its items and its complete children, and
// of these again the same: a partly filled child is left out whole.
void collectPartsLeftOut(const TMetaSection &section, std::vector<const TMetaDObject *> &parts)
{
    for (const auto &child : section.Children) {
        const auto *childSection = elementCast<const TMetaSection>(child.get());
        if (!child->Active || !childSection || child->FillState == fsEmpty)
            continue;
        if (child->FillState == fsComplete)
            collectPartsLeftOut(*childSection, parts);
        else
            parts.push_back(child.get());
    }
}

// What keeps a section from being complete is what the check finds
// missing; failing that its other errors, then its warnings.
std::vector<const Problem *> problemsOf(const std::vector<Problem> &problems, const std::string &section)
{
    std::vector<const Problem *> missing;
    std::vector<const Problem *> errors;
    std::vector<const Problem *> warnings;
    for (const auto &problem : problems) {
        if (problem.NodePath.empty() || problem.NodePath.front() != section)
            continue;
        (problem.Missing ? missing : problem.Level == Severity::Error ? errors : warnings).push_back(&problem);
    }
    return !missing.empty() ? missing : !errors.empty() ? errors : warnings;
}

template <class Entries, class Text>
void keepFirst(const Entries &entries, std::vector<std::string> &first, std::size_t &count, Text text)
{
    count = entries.size();
    for (std::size_t i = 0; i < entries.size() && i < namedEntries; ++i)
        first.push_back(text(*entries[i]));
}

std::string listed(const std::vector<std::string> &first, std::size_t count, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < first.size(); ++i)
        text += (i == 0 ? "" : std::string(separator)) + first[i];
    if (count > first.size())
        text += " (and " + std::to_string(count - first.size()) + " more)";
    return text;
}

} // namespace

std::vector<SectionLeftOut> sectionsLeftOut(Project &project)
{
    std::vector<SectionLeftOut> leftOut;
    std::vector<Problem> problems;
    bool checked = false;
    const auto &tree = project.Tree();
    for (int i = 0; i < tree.topLevelCount(); ++i) {
        const auto *node = tree.topLevel(i);
        const auto *section = elementCast<const TMetaSection>(node->Data);
        if (!section || !section->Active || section->FillState == fsEmpty)
            continue;
        SectionLeftOut entry{node->Text.str()};
        entry.Whole = !buildWrites(*node->Data);
        std::vector<const TMetaDObject *> parts;
        if (!entry.Whole)
            collectPartsLeftOut(*section, parts);
        if (!entry.Whole && parts.empty())
            continue;
        keepFirst(parts, entry.FirstParts, entry.PartCount,
                  [](const TMetaDObject &part) { return elementName(part); });
        if (!std::exchange(checked, true))
            problems = checkRecord(project);
        // The line names the section: the places below it say the rest.
        keepFirst(problemsOf(problems, entry.Name), entry.FirstProblems, entry.ProblemCount,
                  [&entry](const Problem &problem) {
                      const auto below = problem.Path.substr(std::min(problem.Path.size(), entry.Name.size() + 1));
                      return (below.empty() ? entry.Name : below) + ": " + problem.Message;
                  });
        leftOut.push_back(std::move(entry));
    }
    return leftOut;
}

std::string describeLeftOut(const SectionLeftOut &section)
{
    auto text = section.Name
        + (section.Whole ? " is left out, being incomplete"
                         : " is written without its incomplete " + listed(section.FirstParts, section.PartCount, ", "));
    if (!section.FirstProblems.empty())
        text += ". " + listed(section.FirstProblems, section.ProblemCount, ". ");
    return text;
}

} // namespace tarnwick
