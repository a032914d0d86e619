#include "Project.h"

#include "ProjectFiles.h"
#include "SectionTreeRules.h"
#include "model/MetaFileError.h"
#include "model/MetaTextReader.h"
#include "model/TextFile.h"

namespace tarnwick {

namespace {
constexpr std::string_view newProjectName = "New Project";
constexpr std::string_view projectExtension = ".vnp";
} // namespace

Project::Project(const std::string &folder, const SectionTreeRows &rows)
    : m_rows(rows)
{
    New(folder);
}

std::string Project::displayName() const
{
    return fileNameOf(m_projectName);
}

void Project::rebuildTree(TreeTexts texts)
{
    // Nodes refer to elements: drop them first.
    m_tree.clear();
    m_sections = std::make_unique<TMetaDGroup>();
    BuildSectionTree(m_tree, *m_sections, m_rows, texts);
}

void Project::New(const std::string &folder, TreeTexts texts)
{
    rebuildTree(texts);
    m_projectName = folder + "/" + std::string(newProjectName);
    m_hasProjectFile = false;
}

CommandResult Project::Open(const std::string &path, TreeTexts texts)
{
    std::string text;
    try {
        text = readTextFile(path);
    } catch (const MetaFileError &error) {
        New(folderOf(path), texts);
        return CommandResult::failure("Error reading file", error.what());
    }
    m_projectName = folderOf(path) + "/" + projectNameFromFileName(path);
    m_hasProjectFile = true;
    CommandResult result;
    const auto report = ReadText(text, texts);
    if (report.LinesTaken == 0) {
        // Not a metadata file at all: nothing of it is kept as unknown content.
        rebuildTree(texts);
        result.warning = path + " holds no metadata";
    } else if (report.UnknownLines > 0) {
        result.warning = path + ": " + describeUnknownContent(report);
    }
    return result;
}

CommandResult Project::OpenCopy(const std::string &copyPath, const std::string &projectName, bool hasProjectFile,
                                TreeTexts texts)
{
    auto result = Open(copyPath, texts);
    if (result) {
        m_projectName = projectName;
        m_hasProjectFile = hasProjectFile;
    }
    return result;
}

CommandResult Project::Save()
{
    return writeFile(m_projectName + std::string(projectExtension), "Error writing project file",
                     [this](MetaTextWriter &file) { writeProject(file); });
}

CommandResult Project::SaveAs(const std::string &path)
{
    m_projectName = folderOf(path) + "/" + projectNameFromSavedName(path);
    auto result = SaveCopy(path);
    if (result)
        m_hasProjectFile = true;
    return result;
}

CommandResult Project::SaveCopy(const std::string &path)
{
    return writeFile(path, "Error writing project file", [this](MetaTextWriter &file) { writeProject(file); });
}

CommandResult Project::BuildMetadataFile(const std::string &path)
{
    return writeFile(path, "Error writing Metadata file", [this](MetaTextWriter &file) { writeMetadata(file); });
}

std::string Project::sectionFilePath(const SectionNode &node) const
{
    const auto *kind = sectionFileKind(node.Text);
    if (node.depth() != 0 || !kind)
        return {};
    return m_projectName + std::string(kind->extension);
}

CommandResult Project::BuildSection(SectionNode &node)
{
    const auto path = sectionFilePath(node);
    if (path.empty())
        return {};
    return BuildSection(node, path);
}

CommandResult Project::BuildSection(SectionNode &node, const std::string &path)
{
    const auto *kind = sectionFileKind(node.Text);
    if (node.depth() != 0 || !kind || !node.Data)
        return {};
    return writeFile(path, kind->errorMessage, [&](MetaTextWriter &file) { node.Data->WriteMetadata(file, 0); });
}

void Project::UpdateFillStates()
{
    for (const auto &section : *m_sections)
        section->UpdateFillState();
}

bool Project::buildMetadataEnabled() const
{
    return tarnwick::buildMetadataEnabled(*m_sections);
}

void Project::writeProject(MetaTextWriter &file)
{
    for (const auto &section : *m_sections)
        section->WriteProject(file, 0);
}

void Project::writeMetadata(MetaTextWriter &file)
{
    for (const auto &section : *m_sections)
        section->WriteMetadata(file, 0);
}

ReadReport Project::ReadText(std::string_view text, TreeTexts texts)
{
    rebuildTree(texts);
    auto report = ReadMetadataText(*m_sections, text);
    UpdateFillStates();
    restoreAlternatives(m_tree);
    return report;
}

CommandResult Project::writeFile(const std::string &path, std::string_view errorMessage,
                                 const std::function<void(MetaTextWriter &)> &write)
{
    try {
        FileTextWriter file(path);
        write(file);
        file.commit();
    } catch (const MetaFileError &error) {
        return CommandResult::failure(errorMessage, error.what());
    }
    return {};
}

} // namespace tarnwick
