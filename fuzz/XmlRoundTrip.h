#pragma once

#include "workspace/Project.h"
#include "xml/LeafTags.h"

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// Imports arbitrary bytes as a record of the XML encoding, exports the
// project, imports that export and exports once more. Bytes that are no
// such record must be refused with an error, never harm; what the program
// exports must import again and export the same.
class XmlRoundTrip {
public:
    XmlRoundTrip();

    // Empty when the input is refused or the second export equals the
    // first, else what went wrong.
    std::string check(std::string_view bytes);

private:
    std::string importAndExport(std::string_view xml);

    Project m_project;
    // The tags of a fresh tree, the same for every input.
    LeafTags m_leafTags;
};

} // namespace tarnwick::fuzz
