#pragma once

#include "model/MetaSection.h"
#include "model/MetaTextReader.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tarnwick::testing {

// A fixture file of the section tests, by its path below this folder.
inline std::string sectionFixturePath(const std::string &name)
{
    return (std::filesystem::path(__FILE__).parent_path() / name).string();
}

inline std::string readSectionFixture(const std::string &name)
{
    if (!std::filesystem::is_regular_file(sectionFixturePath(name)))
        throw std::runtime_error("missing fixture " + name);
    return fileBytes(sectionFixturePath(name));
}

// A new project, with its designed section tree, that has read one text and
// recomputed its fill states, as Open does.
struct ReadProject {
    Project project;

    explicit ReadProject(std::string_view text = {})
    {
        ReadMetadataText(project.Sections(), text);
        project.UpdateFillStates();
    }

    TMetaSection &section(int index) { return static_cast<TMetaSection &>(*project.Sections().Items(index)); }
    SectionNode &topNode(int index) { return *project.Tree().topLevel(index); }

    std::string projectText(int index)
    {
        StringTextWriter writer;
        section(index).WriteProject(writer, 0);
        return writer.text();
    }
    std::string builtText(int index)
    {
        StringTextWriter writer;
        section(index).WriteMetadata(writer, 0);
        return writer.text();
    }
};

// Indexes of the top-level sections in a project.
enum TopLevelIndex { DataQualityIndex = 1, OrganizationIndex = 2 };

// A section file as a project saves it, and what a build writes of it.
struct SectionFixtureCase {
    std::string projectFile;
    std::string builtFile;
    int sectionIndex;
};

inline void PrintTo(const SectionFixtureCase &fixture, std::ostream *out)
{
    *out << fixture.projectFile;
}

// Saving what was read gives the file back; the build gives the expected
// file, and reading and building that again changes nothing.
inline void expectSectionRoundTrip(const SectionFixtureCase &fixture)
{
    const auto saved = readSectionFixture(fixture.projectFile);
    ReadProject opened(saved);
    EXPECT_EQ(opened.projectText(fixture.sectionIndex), saved);

    const auto built = opened.builtText(fixture.sectionIndex);
    EXPECT_EQ(built, readSectionFixture(fixture.builtFile));
    EXPECT_EQ(ReadProject(built).builtText(fixture.sectionIndex), built);
}

} // namespace tarnwick::testing
