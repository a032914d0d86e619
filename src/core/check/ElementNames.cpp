#include "ElementNames.h"

#include "StandardReference.h"
#include "model/MetaSection.h"
#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

namespace {

// What a control edits, from its name of kind and meaning: "CtrlGridOriginator"
// edits the originators.
std::string_view meaningOfControl(std::string_view controlName)
{
    static constexpr std::string_view kindPrefixes[] = {"CtrlGrid", "Edt", "Mem", "Cmb", "Tree"};
    for (const auto prefix : kindPrefixes) {
        if (controlName.substr(0, prefix.size()) == prefix)
            return controlName.substr(prefix.size());
    }
    return controlName;
}

// Untagged sections are known to the reference by their number, or, for a
// list of records, by the control that edits it.
const ReferenceElement *referenceRowOf(const TMetaDObject &element)
{
    if (!element.TagName.empty())
        return referenceElementByTag(element.TagName);
    const auto *section = elementCast<const TMetaSection>(&element);
    if (section && !section->StandardNumber.empty())
        return referenceElementByNumber(trimmed(section->StandardNumber));
    return referenceElementByTag(meaningOfControl(element.ControlName));
}

} // namespace

std::string elementName(const TMetaDObject &element)
{
    if (const auto *row = referenceRowOf(element))
        return row->Name;
    // A group without a tag of its own, such as the citation inside the
    // Citation element, is known by what it holds.
    const auto *section = elementCast<const TMetaSection>(&element);
    if (element.TagName.empty() && section && section->Children.Count() > 0)
        return elementName(*section->Children.Items(0));
    std::string name(element.TagName.empty() ? meaningOfControl(element.ControlName) : element.TagName.view());
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string elementNumber(const TMetaDObject &element)
{
    if (const auto *row = referenceRowOf(element))
        return row->Number;
    const auto *section = elementCast<const TMetaSection>(&element);
    return section ? std::string(trimmed(section->StandardNumber)) : std::string();
}

} // namespace tarnwick
