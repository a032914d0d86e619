#pragma once

#include "ElementBuilders.h"

#include <string>

namespace tarnwick::testing {

// One subtree element below a tagged role section, as its users hang it:
// "Role:" one TAB in below the top-level header "Test_Information:".
template <class Element>
struct SubtreeHarness {
    TMetaDGroup sections;
    TopSection &top = section<TopSection>(sections, "Test_Information", Mandatory);
    TMetaSection &role = section(top.Children, "Role", Mandatory);
    Element &element = role.Children.Add<Element>();

    explicit SubtreeHarness(const std::string &text = {})
    {
        ReadMetadataText(sections, text);
        updateFillStates();
    }

    void updateFillStates()
    {
        for (const auto &section : sections)
            section->UpdateFillState();
    }
    std::string project() { return projectText(sections); }
    std::string build()
    {
        updateFillStates();
        return metadataText(sections);
    }
};

// Project text read into a fresh harness, written again: the fixed point of
// a file this program wrote.
template <class Element>
std::string rewritten(const std::string &text)
{
    return SubtreeHarness<Element>(text).project();
}

} // namespace tarnwick::testing
