#pragma once

#include "SectionTree.h"
#include "SectionTreeBuilder.h"
#include "model/MetaElement.h"
#include "model/TextFile.h"
#include "model/UnknownContent.h"
#include "xml/XmlImport.h"

#include <functional>
#include <string>

namespace tarnwick {

class MetaTextWriter;

// What a project command reports: success, or the user's message and the
// system's reason for the failure.
struct CommandResult {
    bool ok = true;
    std::string message;
    std::string reason;
    // Set when the command succeeded but the user should know something.
    std::string warning;

    static CommandResult failure(std::string_view message, std::string reason)
    {
        return {false, std::string(message), std::move(reason)};
    }
    explicit operator bool() const { return ok; }
};

// The element tree of one metadata project, its section tree and the
// commands that create, open, save and build it. Holds no user interface;
// the main window and the command-line tool drive it alike.
class Project {
public:
    // A new project in the given folder, its section tree built from `rows`
    // (tests use small tables of their own).
    explicit Project(const std::string &folder = ".", const SectionTreeRows &rows = sectionTreeRows());

    Project(const Project &) = delete;
    Project &operator=(const Project &) = delete;

    TMetaDGroup &Sections() { return *m_sections; }
    // Counts the element trees built so far: a command that may or may not
    // replace the tree tells by it whether it did (a freed tree's address
    // may come back for the next one).
    unsigned treeGeneration() const { return m_treeGeneration; }
    SectionTree &Tree() { return m_tree; }

    // The project's path without extension; Save writes it with ".vnp".
    const std::string &ProjectName() const { return m_projectName; }
    // The project name without folder, as the project tab shows it.
    std::string displayName() const;

    // Replaces the element tree by a freshly built one.
    void New(const std::string &folder, TreeTexts texts = TreeTexts::Designed);
    // Reads any file of the metadata text format into a new project, then
    // recomputes fill states and restores the chosen alternatives. A file
    // that cannot be read leaves a new project under the new project's name,
    // so that saving it never replaces the file that was not read. A file in
    // which no line belongs to any element (empty, not text, no record) is
    // read to no purpose: that fails and leaves the project as it was.
    // A record of the standard's XML encoding, recognised by its content,
    // opens as ImportXml does.
    CommandResult Open(const std::string &path, TreeTexts texts = TreeTexts::Designed);
    // Reads a copy kept against a crash as an unsaved project under the name
    // of the project it was taken from; Save asks for a name if that project
    // had no file of its own.
    CommandResult OpenCopy(const std::string &copyPath, const std::string &projectName, bool hasProjectFile,
                           TreeTexts texts = TreeTexts::Designed);
    // Reads a record of the standard's XML encoding into a new project. A
    // file that is no such record leaves the project as it was.
    CommandResult ImportXml(const std::string &path, TreeTexts texts = TreeTexts::Designed);
    // Writes every value of the project as a record of the XML encoding.
    CommandResult ExportXml(const std::string &path);
    // A project without a text file of its own (a new one, or one read from
    // an XML record) has no name to save under: Save must ask for one
    // rather than pick it or write text over the record.
    bool needsProjectFileName() const { return !m_hasProjectFile; }
    // The commands that write a file refuse to write over the file that
    // holds the project (the one it was read from or last saved to) when
    // what they write holds less than the project (the metadata file, a
    // section file) or is of another form (XML over text, text over XML):
    // Save and Save As of a text project write it whole and may.
    CommandResult Save();
    CommandResult SaveAs(const std::string &path);
    // Writes the project to `path` as Save would, keeping its name.
    CommandResult SaveCopy(const std::string &path);
    CommandResult BuildMetadataFile(const std::string &path);
    // Writes the section of a top-level node beside the project, or to `path`.
    CommandResult BuildSection(SectionNode &node);
    CommandResult BuildSection(SectionNode &node, const std::string &path);
    std::string sectionFilePath(const SectionNode &node) const;

    void UpdateFillStates();
    // Build metadata file is offered once every mandatory top-level section is complete.
    bool buildMetadataEnabled() const;

    void writeProject(MetaTextWriter &file);
    void writeMetadata(MetaTextWriter &file);

    // Replaces the element tree by one read from metadata text, as Open does
    // with a file's content, keeping the project's name; reports the lines
    // that an element took and those kept as unknown content.
    ReadReport ReadText(std::string_view text, TreeTexts texts = TreeTexts::Designed);

private:
    void rebuildTree(TreeTexts texts);
    CommandResult readXml(const std::string &path, const XmlPieces &nextPiece, std::size_t size, TreeTexts texts);
    // Reads text from `nextPiece`, which `rewind` starts again, into `sections`.
    ReadReport readTextInPieces(const TextPieces &nextPiece, const std::function<void()> &rewind,
                                TMetaDGroup &sections);
    // Puts a tree read aside in place of the project's.
    void adoptTree(std::unique_ptr<TMetaDGroup> sections, SectionTree &tree);
    // A failure when `path` is the project's own file, which `written`
    // (what the command writes, in the user's words) would replace.
    CommandResult refuseOverOwnFile(const std::string &path, std::string_view errorMessage,
                                    std::string_view written) const;
    // Fill states and chosen alternatives as the elements read show them.
    void settleAfterReading();
    CommandResult writeFile(const std::string &path, std::string_view errorMessage,
                            const std::function<void(MetaTextWriter &)> &write);

    const SectionTreeRows &m_rows;
    std::unique_ptr<TMetaDGroup> m_sections;
    SectionTree m_tree;
    std::string m_projectName;
    bool m_hasProjectFile = false;
    // The file that holds the project: the one read or last saved to.
    std::string m_ownFile;
    unsigned m_treeGeneration = 0;
};

} // namespace tarnwick
