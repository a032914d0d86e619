/*
 * Helpers for core tests that add a section, item or memo to a TMetaDGroup with its tag, value and
 * obligation set in one call. Further helpers render a group's sections as project or metadata
 * text through a StringTextWriter. Tests use them to build small element trees and compare the
 * output with CR LF text made by crlf.
 */
#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "model/MetaTextReader.h"
#include "model/MetaTextWriter.h"
#include "model/TopLevelSection.h"

#include <initializer_list>
#include <string>

// One-line builders of small element trees made of the generic classes.
namespace tarnwick::testing {

using TopSection = TopLevelSection<TMetaSection, TopLevelBuild::WhenActive>;

// Section may be any type the group can add, with TMetaSection as the default; the element the
// group added is returned so that callers can add children to it or set more fields.
template <class Section = TMetaSection>
Section &section(TMetaDGroup &group, std::string_view tag, std::uint8_t obligation = Optional)
{
    auto &added = group.Add<Section>();
    added.TagName = tag;
    added.Obligation = obligation;
    return added;
}

inline TMetaItem &item(TMetaDGroup &group, std::string_view tag, std::string value = {},
                       std::uint8_t obligation = Optional)
{
    // The value is moved in, so callers may pass a temporary without an extra copy.
    auto &added = group.Add<TMetaItem>();
    added.TagName = tag;
    added.Value = std::move(value);
    added.Obligation = obligation;
    return added;
}

inline TMetaMemoItem &memo(TMetaDGroup &group, std::string_view tag, std::initializer_list<std::string> lines = {},
                           std::uint8_t obligation = Optional)
{
    auto &added = group.Add<TMetaMemoItem>();
    added.TagName = tag;
    // The memo's lines are taken in the order given; an empty list leaves it with no lines.
    added.Lines = lines;
    added.Obligation = obligation;
    return added;
}

// Lines joined with CR LF, each line ended.
inline std::string crlf(const std::vector<std::string> &lines)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\r\n";
    return text;
}

// Each section of the group writes itself at depth 0, in the group's order, into one shared
// writer.
inline std::string projectText(TMetaDGroup &sections)
{
    StringTextWriter writer;
    for (const auto &section : sections)
        section->WriteProject(writer, 0);
    return writer.text();
}

// Same walk as projectText, but each section writes the metadata form.
inline std::string metadataText(TMetaDGroup &sections)
{
    StringTextWriter writer;
    for (const auto &section : sections)
        section->WriteMetadata(writer, 0);
    return writer.text();
}

} // namespace tarnwick::testing
