/*
 * Reads the built-in reference's markdown tables into element rows and looks rows up by tag or by
 * number. A line with at least six cells whose first cell starts with a digit becomes an element;
 * header and rule rows are skipped. The rows live in a function-local static built on first use,
 * and the tag index points into that same vector, so its pointers stay valid for as long as the
 * program runs.
 */
#include "StandardReference.h"

#include "model/Text.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace tarnwick {

namespace {

// A line not framed by bars at both ends gives no cells. Between the outer bars each piece is
// trimmed, so "| 1.1 | Citation |" gives "1.1" and "Citation".
std::vector<std::string_view> cellsOf(std::string_view row)
{
    std::vector<std::string_view> cells;
    row = trimmed(row);
    if (row.size() < 2 || row.front() != '|' || row.back() != '|')
        return cells;
    row = row.substr(1, row.size() - 2);
    while (true) {
        const auto bar = row.find('|');
        // The piece after the last inner bar is the last cell, added before the loop ends.
        cells.push_back(trimmed(row.substr(0, bar)));
        if (bar == std::string_view::npos)
            return cells;
        row.remove_prefix(bar + 1);
    }
}

// Element rows open with the element's number; header and rule rows do not.
bool isElementRow(const std::vector<std::string_view> &cells)
{
    return cells.size() >= 6 && !cells[0].empty() && std::isdigit(static_cast<unsigned char>(cells[0].front()));
}

} // namespace

std::vector<ReferenceElement> parseStandardReference(std::string_view markdown)
{
    std::vector<ReferenceElement> elements;
    while (!markdown.empty()) {
        const auto end = markdown.find('\n');
        const auto cells = cellsOf(markdown.substr(0, end));
        // The last line may lack a newline; the whole rest is then consumed, which ends the loop.
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        if (!isElementRow(cells))
            continue;
        elements.push_back({std::string(cells[0]), std::string(cells[1]), std::string(cells[2]),
                            std::string(cells[3]), std::string(cells[4]), std::string(cells[5])});
    }
    return elements;
}

const std::vector<ReferenceElement> &standardReference()
{
    static const auto elements = parseStandardReference(standardReferenceText);
    return elements;
}

// Every element of every record checked asks for its row: an index, built once.
const ReferenceElement *referenceElementByTag(std::string_view tag)
{
    // When two rows share a tag, emplace keeps the first in document order.
    static const auto byTag = [] {
        std::unordered_map<std::string_view, const ReferenceElement *> index;
        for (const auto &element : standardReference())
            index.emplace(element.Tag, &element);
        return index;
    }();
    const auto found = byTag.find(tag);
    return found == byTag.end() ? nullptr : found->second;
}

const ReferenceElement *referenceElementByNumber(std::string_view number)
{
    const auto &elements = standardReference();
    // A linear search, so the first matching row in document order wins.
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [number](const ReferenceElement &element) { return element.Number == number; });
    return found == elements.end() ? nullptr : &*found;
}

} // namespace tarnwick
