/*
 * Fills chosen parts of a project from a data set description. It writes the whole project as
 * metadata text and splices each chosen part's text into that text. It then reads the result back
 * into the project. findBlock finds the lines an element occupies by its tag and indentation, and
 * indented shifts the new text to that depth. A chosen part whose element is absent is appended at
 * the end.
 */
#include "FillFromDataSet.h"

#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"
#include "model/Text.h"
#include "workspace/Project.h"

#include <optional>

namespace tarnwick {

namespace {

// Searches depth first and returns the first element with the tag, descending into sections only
// through TMetaSection children.
TMetaDObject *findByTag(const TMetaDGroup &elements, std::string_view tag)
{
    for (const auto &element : elements) {
        if (element->TagName == tag)
            return element.get();
        if (const auto *section = elementCast<const TMetaSection>(element.get())) {
            if (auto *found = findByTag(section->Children, tag))
                return found;
        }
    }
    return nullptr;
}

// The lines of one element in metadata text: its heading, the first line
// with its tag, and every following line indented deeper up to the next
// major section, whose heading a project may indent too.
struct TextBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
    int indentation = 0;
};

std::size_t lineEnd(std::string_view text, std::size_t begin)
{
    const auto end = text.find('\n', begin);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// Compares the trimmed key of the line with the tags of the top-level sections only.
bool isMajorSectionHeading(const TMetaDGroup &sections, std::string_view line)
{
    const auto key = trimmed(LineKey(line));
    for (const auto &section : sections) {
        if (section->TagName == key)
            return true;
    }
    return false;
}

std::optional<TextBlock> findBlock(std::string_view text, std::string_view tag, const TMetaDGroup &sections)
{
    for (std::size_t begin = 0; begin < text.size(); begin = lineEnd(text, begin)) {
        const auto line = text.substr(begin, lineEnd(text, begin) - begin);
        // Only a heading line, one whose key is the tag and whose value is empty, starts a block;
        // a line carrying a value is an item, not the element sought.
        if (trimmed(LineKey(line)) != tag || !LineValue(line).empty())
            continue;
        TextBlock block{begin, lineEnd(text, begin), indentationOf(line)};
        while (block.end < text.size()) {
            const auto next = text.substr(block.end, lineEnd(text, block.end) - block.end);
            // Blank lines never end the block, so blank lines after the element are replaced along
            // with it. A line ends the block if it is no deeper than the heading, or if it is a
            // top-level section heading even when indented.
            if (!trimmed(next).empty()
                && (indentationOf(next) <= block.indentation || isMajorSectionHeading(sections, next)))
                break;
            block.end = lineEnd(text, block.end);
        }
        return block;
    }
    return std::nullopt;
}

// Puts the given number of tabs before every line, including a last line with no newline. For
// example, "A\n\tB" at 1 becomes "\tA\n\t\tB".
std::string indented(std::string_view text, int levels)
{
    std::string result;
    for (std::size_t begin = 0; begin < text.size(); begin = lineEnd(text, begin)) {
        result.append(static_cast<std::size_t>(levels), '\t');
        result.append(text.substr(begin, lineEnd(text, begin) - begin));
    }
    return result;
}

} // namespace

bool partHoldsValues(Project &project, DescribedPart part)
{
    // Fill states are brought up to date first, so FillState reflects the values the project holds
    // now.
    project.UpdateFillStates();
    const auto *element = findByTag(project.Sections(), replacedTag(part));
    return element && element->FillState != fsEmpty;
}

void fillFromDescription(Project &project, const DataSetDescription &description,
                         const std::set<DescribedPart> &chosen, TreeTexts texts)
{
    StringTextWriter writer;
    project.writeProject(writer);
    std::string text = writer.text();
    for (const auto &section : description.Sections) {
        if (!chosen.contains(section.Part))
            continue;
        // Each replacement shifts the offsets of later text, so each part's block is searched
        // again in the current text rather than located beforehand.
        if (const auto block = findBlock(text, replacedTag(section.Part), project.Sections()))
            text.replace(block->begin, block->end - block->begin, indented(section.Text, block->indentation));
        else
            text += section.Text;
    }
    // Reading the spliced text rebuilds the element tree, as opening a file does.
    project.ReadText(text, texts);
}

} // namespace tarnwick
