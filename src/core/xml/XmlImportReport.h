#pragma once

#include "XmlExport.h"
#include "XmlImport.h"
#include "model/UnknownContent.h"

#include <string>

namespace tarnwick {

// The one message after reading an XML record: what was kept as unknown
// content and what the text form cannot carry. Empty when there is nothing
// to tell.
std::string describeXmlImport(const XmlRecordText &record, const ReadReport &report);

// What the export had to change; empty when nothing.
std::string describeXmlExport(const XmlExportReport &report);

} // namespace tarnwick
