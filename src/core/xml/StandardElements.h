#pragma once

#include <span>
#include <string_view>

namespace tarnwick {

// One element of the standard as its XML encoding names it: its number in
// the standard ("1.5.1.1"), its long name in the spelling of the 1998
// edition ("West_Bounding_Coordinate") and its short XML name ("westbc").
// The table is generated from short-names.tsv, a copy of the standard's
// element list.
struct StandardElement {
    std::string_view Number;
    std::string_view Tag;
    std::string_view ShortName;
};

std::span<const StandardElement> standardElements();

// By the tag that the text files write (1994 spelling) or by the 1998 long
// name; none for a tag outside the standard.
const StandardElement *standardElementByTag(std::string_view tag);
// By short XML name; none for a name outside the standard.
const StandardElement *standardElementByShortName(std::string_view shortName);

// The tag the text files and the element tree use for the element: the 1998
// long name, except where the 1994 edition spells it differently.
std::string_view textTagOf(const StandardElement &element);

// Whether the element is one of the seven sections of a record (numbers 1
// to 7); the standard's sections 8 to 10 are the citation, time period and
// contact that the seven reuse.
bool isRecordSection(const StandardElement &element);

// Whether `child`'s number lies directly below `parent`'s ("1.12.2" below
// "1.12"). Elements that the standard defines once and reuses, such as a
// citation or a contact, are not numbered below the elements holding them.
bool numberedDirectlyBelow(std::string_view child, std::string_view parent);

// Orders two numbers of the standard part by part ("1.10" after "1.9").
bool precedesInStandard(std::string_view left, std::string_view right);

} // namespace tarnwick
