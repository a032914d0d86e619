#pragma once

#include "workspace/Project.h"
#include "model/MetaTextWriter.h"
#include "xml/XmlExport.h"
#include "support/FileBytes.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

namespace tarnwick::testing {

inline std::filesystem::path xmlTestData(const std::string &name)
{
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

inline std::string readBytes(const std::filesystem::path &path)
{
    return fileBytes(path);
}

// Imports a record written into `folder` first.
template <class Folder>
CommandResult importRecord(Project &project, const Folder &folder, const std::string &xml)
{
    return project.ImportXml(folder.write("record.xml", xml));
}

inline std::string exportedXml(Project &project)
{
    std::string xml;
    writeMetadataXml(project.Sections(), [&](std::string_view bytes) { xml.append(bytes); });
    return xml;
}

// The exported document without the blanks and line ends between tags, so
// that a case can name a fragment in one line.
inline std::string compact(const std::string &xml)
{
    return std::regex_replace(xml, std::regex(">\\s+<"), "><");
}

inline std::string projectText(Project &project)
{
    StringTextWriter text;
    project.writeProject(text);
    return text.text();
}

// Schema validation with libxml2 against the FGDC schema of 1998: the
// messages of every error, empty when the document is valid.
class SchemaValidator {
public:
    static const SchemaValidator &instance()
    {
        static const SchemaValidator validator;
        return validator;
    }

    std::string errorsOf(const std::string &xml) const
    {
        std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
            xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "exported.xml", nullptr, XML_PARSE_NONET),
            xmlFreeDoc);
        if (!document)
            return "not well-formed";
        std::string errors;
        auto *context = xmlSchemaNewValidCtxt(m_schema);
        xmlSchemaSetValidStructuredErrors(context, collect, &errors);
        xmlSchemaValidateDoc(context, document.get());
        xmlSchemaFreeValidCtxt(context);
        return errors;
    }

private:
    SchemaValidator()
    {
        const auto path = xmlTestData("xsd/fgdc-std-001-1998.xsd").string();
        auto *parser = xmlSchemaNewParserCtxt(path.c_str());
        m_schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
    }

    static void collect(void *errors, xmlErrorPtr error)
    {
        *static_cast<std::string *>(errors) += "line " + std::to_string(error->line) + ": " + error->message;
    }

    xmlSchema *m_schema = nullptr;
};

} // namespace tarnwick::testing
