/*
 * Derives names and folders from file paths using plain string work on '/' separators, and maps a
 * top-level section's text to the extension and write-failure message of its section file. Project
 * uses these names when opening, saving and building section files, so each name keeps the path's
 * folder separate from its extension.
 */
#include "ProjectFiles.h"

#include <array>

namespace tarnwick {

namespace {

// Checked in this order with a case-sensitive search anywhere in the name: "site.ID.bak" matches
// ".ID" and becomes "site.bak".
constexpr std::array<std::string_view, 9> openedExtensions{".vnp", ".met", ".ID", ".MR", ".SR",
                                                           ".DQ",  ".SDO", ".DI", ".EA"};

constexpr std::array<std::pair<std::string_view, SectionFileKind>, 7> sectionFiles{{
    {"Identification", {".ID", "Error writing ID file"}},
    {"Data Quality", {".DQ", "Error writing DQ file"}},
    {"Spatial Data Organization", {".SDO", "Error writing SDO file"}},
    {"Spatial Reference", {".SR", "Error writing SR file"}},
    {"Entity and Attribute Information", {".EA", "Error writing EA file"}},
    {"Distribution Information", {".DI", "Error writing DI file"}},
    {"Metadata Reference", {".MR", "Error writing MR file"}},
}};

// Removes only the first occurrence, so "a.vnp.vnp" becomes "a.vnp"; a name without `part` comes
// back unchanged.
std::string withoutFirst(std::string name, std::string_view part)
{
    const auto found = name.find(part);
    if (found != std::string::npos)
        name.erase(found, part.size());
    return name;
}

} // namespace

std::string fileNameOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos)
        return ".";
    // A path whose only slash leads, such as "/a.vnp", keeps "/" as its folder rather than an
    // empty string.
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string projectNameFromFileName(std::string_view fileName)
{
    auto name = fileNameOf(fileName);
    for (auto extension : openedExtensions) {
        if (name.find(extension) != std::string::npos)
            return withoutFirst(name, extension);
    }
    // Reached when no listed extension occurs: "notes.txt.old" becomes "notes".
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string projectNameFromSavedName(std::string_view fileName)
{
    return withoutFirst(fileNameOf(fileName), ".vnp");
}

const SectionFileKind *sectionFileKind(std::string_view topLevelText)
{
    for (const auto &[text, kind] : sectionFiles) {
        if (text == topLevelText)
            return &kind;
    }
    return nullptr;
}

} // namespace tarnwick
