#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace tarnwick {

class TMetaDGroup;

// What the export had to change because XML cannot carry it.
struct XmlExportReport {
    // Control characters (other than TAB and line ends) written as blanks.
    std::size_t ReplacedControlCharacters = 0;
};

// Writes every value of the element tree whose top-level sections are
// `sections`, as a project save holds it, as a record of the standard's XML
// encoding (FGDC-STD-001-1998): UTF-8, elements in the schema's order,
// indented by two blanks. The document is handed to `write` in pieces; an
// exception thrown there ends the export and reaches the caller.
XmlExportReport writeMetadataXml(TMetaDGroup &sections, const std::function<void(std::string_view)> &write);

} // namespace tarnwick
