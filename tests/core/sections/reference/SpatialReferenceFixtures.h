#pragma once

#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"
#include "model/TextFile.h"
#include "workspace/Project.h"

#include <filesystem>
#include <string>

namespace tarnwick::testing {

inline std::string fixturePath(const std::string &name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

// A fixture file's text with the CR LF line ends that the program writes.
inline std::string fixtureText(const std::string &name)
{
    std::string text;
    for (char c : readTextFile(fixturePath(name))) {
        if (c == '\n')
            text += '\r';
        if (c != '\r')
            text += c;
    }
    return text;
}

inline TMetaSection &spatialReferenceOf(Project &project)
{
    return static_cast<TMetaSection &>(*project.Sections().Items(3));
}

inline std::string projectTextOf(TMetaDObject &element)
{
    StringTextWriter writer;
    element.WriteProject(writer, 0);
    return writer.text();
}

inline std::string metadataTextOf(TMetaDObject &element)
{
    StringTextWriter writer;
    element.WriteMetadata(writer, 0);
    return writer.text();
}

// Reads metadata text as the editor opens a file: a fresh tree, the text
// read into it, fill states computed and the alternatives restored. False
// when no line of the text was taken.
inline bool openText(Project &project, const std::string &text)
{
    return project.ReadText(text).LinesTaken > 0;
}

} // namespace tarnwick::testing
