/*
 * Builds the messages shown after reading or writing an XML record: what import kept as unknown
 * content or could not carry, and how many control characters export turned into blanks.
 */
#include "XmlImportReport.h"

#include "model/Text.h"

namespace tarnwick {

std::string describeXmlImport(const XmlRecordText &record, const ReadReport &report)
{
    std::string message;
    if (report.UnknownLines > 0) {
        message = std::to_string(report.UnknownLines)
                + " lines of elements that the program does not edit were kept as they were read:";
        // Only the tags in FirstUnknown are named, each shortened by excerpt; the count above
        // covers all unknown lines.
        for (std::size_t i = 0; i < report.FirstUnknown.size(); ++i)
            message += (i == 0 ? " " : ", ") + excerpt(report.FirstUnknown[i].Tag);
    }
    appendUnrepresentablePlaces(message, record.Unrepresentable);
    appendPlaces(message, "Attributes were not kept:", record.Attributes);
    appendPlaces(message, "Text beside child elements was not kept in", record.TextBesideElements);
    appendPlaces(message, "Values given as child elements were read as their text:", record.ValuesWithElements);
    return message;
}

std::string describeXmlExport(const XmlExportReport &report)
{
    // Nothing replaced gives an empty message.
    if (report.ReplacedControlCharacters == 0)
        return {};
    return std::to_string(report.ReplacedControlCharacters)
         + " control characters, which XML cannot hold, were written as blanks";
}

} // namespace tarnwick
