#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// The project name that opening a file gives: the file name without folder,
// without the first known extension found in it (".vnp", ".met", ".ID",
// ".MR", ".SR", ".DQ", ".SDO", ".DI", ".EA", in this order, case as
// written), or, when none occurs, without everything from its first ".".
std::string projectNameFromFileName(std::string_view fileName);

// The project name that Save As gives: the file name without folder and
// with its first ".vnp" removed.
std::string projectNameFromSavedName(std::string_view fileName);

// The section file of a top-level node: its extension and the message of a
// failed write, by the node's text; none for other texts.
struct SectionFileKind {
    std::string_view extension;
    std::string_view errorMessage;
};
const SectionFileKind *sectionFileKind(std::string_view topLevelText);

std::string fileNameOf(std::string_view path);
std::string folderOf(std::string_view path);

} // namespace tarnwick
