#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One row of the project's reference to the standard, the document shown
// beside the section tree: what the standard says of one element.
struct ReferenceElement {
    std::string Number;     // "1.1.2"
    std::string Name;       // "Publication Date"
    std::string Tag;        // "Publication_Date", or a text in parentheses for untagged groups
    std::string Obligation; // "Mandatory", "Mandatory if applicable" or "Optional"
    std::string Repeats;    // "No", "Yes", "Yes (twice)", ...
    std::string Content;    // the children, or the values the element takes
};

// The reference as built into the program.
extern const std::string_view standardReferenceText;

// The element rows of the reference's tables, in document order.
std::vector<ReferenceElement> parseStandardReference(std::string_view markdown);

// The built-in reference, read once.
const std::vector<ReferenceElement> &standardReference();
const ReferenceElement *referenceElementByTag(std::string_view tag);
const ReferenceElement *referenceElementByNumber(std::string_view number);

} // namespace tarnwick
