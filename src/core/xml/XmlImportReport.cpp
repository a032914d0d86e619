#include "XmlImportReport.h"

#include "model/Text.h"

namespace tarnwick {

namespace {

constexpr std::size_t listedPlaces = 5;

void appendPlaces(std::string &message, std::string_view what, const std::vector<XmlImportNote> &notes)
{
    if (notes.empty())
        return;
    if (!message.empty())
        message += "\n";
    message += what;
    for (std::size_t i = 0; i < notes.size() && i < listedPlaces; ++i) {
        message += (i == 0 ? " " : ", ") + excerpt(notes[i].Path);
        if (notes[i].Count > 1)
            message += " (" + std::to_string(notes[i].Count) + ")";
    }
    if (notes.size() > listedPlaces)
        message += " and " + std::to_string(notes.size() - listedPlaces) + " more places";
}

} // namespace

std::string describeXmlImport(const XmlRecordText &record, const ReadReport &report)
{
    std::string message;
    if (report.UnknownLines > 0) {
        message = std::to_string(report.UnknownLines)
                + " lines of elements that the program does not edit were kept as they were read:";
        for (std::size_t i = 0; i < report.FirstUnknown.size(); ++i)
            message += (i == 0 ? " " : ", ") + excerpt(report.FirstUnknown[i].Tag);
    }
    appendPlaces(message, "Characters that the text files cannot hold were replaced by '?' in", record.Unrepresentable);
    appendPlaces(message, "Attributes were not kept:", record.Attributes);
    appendPlaces(message, "Text beside child elements was not kept in", record.TextBesideElements);
    appendPlaces(message, "Values given as child elements were read as their text:", record.ValuesWithElements);
    return message;
}

std::string describeXmlExport(const XmlExportReport &report)
{
    if (report.ReplacedControlCharacters == 0)
        return {};
    return std::to_string(report.ReplacedControlCharacters)
         + " control characters, which XML cannot hold, were written as blanks";
}

} // namespace tarnwick
