#include "Project.h"

#include "ProjectFiles.h"
#include "SameFile.h"
#include "SectionTreeRules.h"
#include "model/MetaFileError.h"
#include "model/MetaTextReader.h"
#include "model/PlaceNotes.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"
#include "xml/XmlExport.h"
#include "xml/XmlImport.h"
#include "xml/XmlImportReport.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {
constexpr std::string_view newProjectName = "New Project";
constexpr std::string_view projectExtension = ".vnp";
constexpr std::string_view readError = "Error reading file";

// Hands the bytes of an XML document to a file that replaces its target
// only once everything is written.
class XmlFileWriter : public FileTextWriter {
public:
    using FileTextWriter::FileTextWriter;

    void write(std::string_view bytes) { flushChunk(bytes); }
};

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Why a file in which no line belongs to any element holds no metadata, by
// its first bytes: text never holds control bytes other than TABs, line
// ends and form feeds.
std::string_view whyNoMetadata(std::string_view start)
{
    // UTF-16 shows whether it is text only once decoded.
    TextDecoder decoder(encodingOfByteOrderMark(start));
    start = decoder.decode(start);
    if (isBlank(start))
        return "the file is empty";
    const bool controlBytes = std::any_of(start.begin(), start.end(), [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && byte != '\f';
    });
    if (controlBytes)
        return "the file is not text";
    return "no line of it names an element of the standard";
}

// A file's pieces, `first` already read.
TextPieces piecesOf(TextFilePieces &file, std::string_view first)
{
    return [&file, first]() mutable { return first.empty() ? file.next() : std::exchange(first, {}); };
}

// What a user should know after a text file was read: how it was decoded
// where it was not Windows-1252, the lines kept as unknown content and the
// characters that could not be kept; empty when there is nothing to tell.
std::string describeTextRead(const std::string &path, const ReadReport &report)
{
    std::vector<std::string> parts;
    if (report.Encoding != TextEncoding::Windows1252)
        parts.push_back("read as " + std::string(encodingName(report.Encoding)));
    if (report.UnknownLines > 0)
        parts.push_back(describeUnknownContent(report));
    std::string places;
    appendUnrepresentablePlaces(places, report.Unrepresentable);
    if (parts.empty() && places.empty())
        return {};
    std::string message = path + ":";
    for (std::size_t i = 0; i < parts.size(); ++i)
        message += (i == 0 ? " " : "; ") + parts[i];
    return places.empty() ? message : message + "\n" + places;
}

// A file read whole, as one piece. Once the parser asks for more it has
// taken that piece, and the file's bytes are freed: they need not stand
// beside the elements read from them.
XmlPieces piecesOf(std::string &whole)
{
    return [&whole, given = false]() mutable -> std::string_view {
        if (std::exchange(given, true))
            std::string().swap(whole);
        return whole;
    };
}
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
    ++m_treeGeneration;
}

void Project::New(const std::string &folder, TreeTexts texts)
{
    rebuildTree(texts);
    m_projectName = folder + "/" + std::string(newProjectName);
    m_hasProjectFile = false;
    m_ownFile.clear();
}

CommandResult Project::Open(const std::string &path, TreeTexts texts)
{
    // Read into a tree aside: a file found to hold no metadata leaves the
    // project as it was.
    auto sections = std::make_unique<TMetaDGroup>();
    SectionTree tree;
    BuildSectionTree(tree, *sections, m_rows, texts);
    ReadReport report;
    std::string_view noMetadata;
    // Read whole when its first piece is blank, or when it is text that
    // cannot be read twice.
    std::string whole;
    try {
        TextFilePieces file(path);
        const auto first = file.next();
        const bool blankStart = isBlank(first);
        if (!blankStart && looksLikeXml(first))
            return readXml(path, piecesOf(file, first), file.size(), texts);
        noMetadata = whyNoMetadata(first);
        if (file.canRewind() && !blankStart) {
            report = readTextInPieces(piecesOf(file, first), [&file] { file.rewind(); }, *sections);
        } else {
            whole = file.withRest(first);
        }
    } catch (const MetaFileError &error) {
        New(folderOf(path), texts);
        return CommandResult::failure(readError, error.what());
    }
    if (looksLikeXml(whole))
        return readXml(path, piecesOf(whole), whole.size(), texts);
    if (!whole.empty()) {
        noMetadata = whyNoMetadata(std::string_view(whole).substr(0, TextFilePieces::pieceSize));
        // In slices, as a file is read: its text, decoded, need not stand whole beside it.
        std::size_t offset = 0;
        const TextPieces slices = [&whole, &offset] {
            const auto slice = std::string_view(whole).substr(offset, TextFilePieces::pieceSize);
            offset += slice.size();
            return slice;
        };
        report = readTextInPieces(slices, [&offset] { offset = 0; }, *sections);
    }
    if (report.LinesTaken == 0)
        return CommandResult::failure(readError, path + " holds no metadata: " + std::string(noMetadata));
    adoptTree(std::move(sections), tree);
    settleAfterReading();
    m_projectName = folderOf(path) + "/" + projectNameFromFileName(path);
    m_hasProjectFile = true;
    m_ownFile = path;
    CommandResult result;
    result.warning = describeTextRead(path, report);
    return result;
}

CommandResult Project::OpenCopy(const std::string &copyPath, const std::string &projectName, bool hasProjectFile,
                                TreeTexts texts)
{
    auto result = Open(copyPath, texts);
    if (result) {
        m_projectName = projectName;
        m_hasProjectFile = hasProjectFile;
        m_ownFile = hasProjectFile ? projectName + std::string(projectExtension) : std::string();
    }
    return result;
}

CommandResult Project::ImportXml(const std::string &path, TreeTexts texts)
{
    std::string whole;
    try {
        TextFilePieces file(path);
        const auto first = file.next();
        // A first piece of blanks tells nothing: the file is read whole.
        if (isBlank(first))
            whole = file.withRest(first);
        else if (looksLikeXml(first))
            return readXml(path, piecesOf(file, first), file.size(), texts);
    } catch (const MetaFileError &error) {
        return CommandResult::failure(readError, error.what());
    }
    if (!looksLikeXml(whole))
        return CommandResult::failure(readError, path + ": not an XML document");
    return readXml(path, piecesOf(whole), whole.size(), texts);
}

CommandResult Project::readXml(const std::string &path, const XmlPieces &nextPiece, std::size_t size,
                               TreeTexts texts)
{
    // The record is read into a tree aside, its text taken as it is made:
    // a file found to be no record only at its end leaves the project as
    // it was.
    auto sections = std::make_unique<TMetaDGroup>();
    SectionTree tree;
    BuildSectionTree(tree, *sections, m_rows, texts);
    MetaTextStreamReader reader(*sections);
    XmlRecordText record;
    try {
        record = metadataTextFromXml(nextPiece, size, path, leafTagsOf(*sections),
                                     [&reader](std::string_view text) { reader.read(text); });
    } catch (const MetaFileError &error) {
        return CommandResult::failure(readError, error.what());
    }
    const auto report = reader.finish();
    // A record of no element the standard knows, such as <metadata/>, leaves
    // the open project as it was, as a text file without metadata does.
    if (report.LinesTaken == 0)
        return CommandResult::failure(readError,
                                      path + " holds no metadata: no element of it is one of the standard's");
    adoptTree(std::move(sections), tree);
    settleAfterReading();
    m_projectName = folderOf(path) + "/" + projectNameFromFileName(path);
    m_hasProjectFile = false;
    m_ownFile = path;
    CommandResult result;
    result.warning = describeXmlImport(record, report);
    return result;
}

void Project::adoptTree(std::unique_ptr<TMetaDGroup> sections, SectionTree &tree)
{
    // Nodes refer to elements: the old ones go first.
    m_tree.swapNodes(tree);
    tree.clear();
    m_sections.swap(sections);
    ++m_treeGeneration;
}

CommandResult Project::refuseOverOwnFile(const std::string &path, std::string_view errorMessage,
                                         std::string_view written) const
{
    if (!isSameFile(path, m_ownFile))
        return {};
    return CommandResult::failure(errorMessage, path + " would replace " + m_ownFile + ", which holds this project: "
                                                    + std::string(written) + "; choose another file");
}

CommandResult Project::ExportXml(const std::string &path)
{
    constexpr std::string_view errorMessage = "Error writing XML file";
    if (auto refused = refuseOverOwnFile(path, errorMessage, "an export writes it anew in the XML encoding"); !refused)
        return refused;
    CommandResult result;
    try {
        XmlFileWriter file(path);
        const auto report = writeMetadataXml(*m_sections, [&](std::string_view bytes) { file.write(bytes); });
        file.commit();
        result.warning = describeXmlExport(report);
    } catch (const MetaFileError &error) {
        return CommandResult::failure(errorMessage, error.what());
    }
    return result;
}

CommandResult Project::Save()
{
    const auto path = m_projectName + std::string(projectExtension);
    auto result = writeFile(path, "Error writing project file", [this](MetaTextWriter &file) { writeProject(file); });
    if (result)
        m_ownFile = path;
    return result;
}

CommandResult Project::SaveAs(const std::string &path)
{
    // Text of a project read from an XML record is of another form.
    constexpr std::string_view errorMessage = "Error writing project file";
    if (!m_hasProjectFile) {
        if (auto refused = refuseOverOwnFile(path, errorMessage, "project text would take the place of the XML record");
            !refused)
            return refused;
    }
    m_projectName = folderOf(path) + "/" + projectNameFromSavedName(path);
    auto result = SaveCopy(path);
    if (result) {
        m_hasProjectFile = true;
        m_ownFile = path;
    }
    return result;
}

CommandResult Project::SaveCopy(const std::string &path)
{
    return writeFile(path, "Error writing project file", [this](MetaTextWriter &file) { writeProject(file); });
}

CommandResult Project::BuildMetadataFile(const std::string &path)
{
    if (auto refused = refuseOverOwnFile(path, "Error writing Metadata file",
                                         "a metadata file holds only the complete sections");
        !refused)
        return refused;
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
    if (auto refused = refuseOverOwnFile(path, kind->errorMessage, "a section file holds one section"); !refused)
        return refused;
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
    settleAfterReading();
    return report;
}

// A text file is read twice, so that it never stands whole beside the
// elements read from it: once up to its first indented line and until its
// encoding is known, then piece by piece into the tree. Only a file that
// could still be UTF-8 is scanned to its end, a block of bytes at a time.
ReadReport Project::readTextInPieces(const TextPieces &nextPiece, const std::function<void()> &rewind,
                                     TMetaDGroup &sections)
{
    EncodingScan encoding;
    IndentationScan indentation;
    // Only decoded text shows the lines of UTF-16, which its byte-order mark
    // names at once.
    std::optional<TextDecoder> marked;
    for (auto piece = nextPiece(); !piece.empty() && !(encoding.decided() && indentation.found());
         piece = nextPiece()) {
        encoding.read(piece);
        if (!marked)
            marked.emplace(encodingOfByteOrderMark(piece));
        if (!indentation.found())
            indentation.read(marked->decode(piece));
    }
    rewind();
    MetaTextStreamReader reader(sections, indentation.found(), encoding.verdict());
    for (auto piece = nextPiece(); !piece.empty(); piece = nextPiece())
        reader.read(piece);
    return reader.finish();
}

void Project::settleAfterReading()
{
    UpdateFillStates();
    restoreAlternatives(m_tree);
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
