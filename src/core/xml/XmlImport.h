#pragma once

#include "LeafTags.h"
#include "model/PlaceNotes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Where a record held something that the text form cannot carry.
using XmlImportNote = PlaceNote;

// A record of the XML encoding turned into the standard's indented text,
// which the text reader reads like any file of the program.
struct XmlRecordText {
    std::string Text;
    // Characters outside Windows-1252, written as '?'.
    std::vector<XmlImportNote> Unrepresentable;
    // Attributes of elements, which the text form has no place for.
    std::vector<XmlImportNote> Attributes;
    // Text that stood beside child elements rather than in an element of its own.
    std::vector<XmlImportNote> TextBesideElements;
    // Values given as child elements, read as the text of those elements.
    std::vector<XmlImportNote> ValuesWithElements;
};

// Whether a file's content is XML rather than indented text: its first
// character, after a byte-order mark and blanks, opens a tag.
bool looksLikeXml(std::string_view content);

// Reads a CSDGM XML record without touching the network: no external
// entities, no DTD is loaded, and entity declarations are refused. Throws
// MetaFileError naming `fileName` and the line for malformed XML, a
// document of another kind, and a document that declares entities. Text
// of several lines keeps its lines for memos and elements the tree does not
// know; for items its lines are joined by blanks, as the text reader joins
// a wrapped value. An element that the tree holds as a value but that has
// child elements in the record gives their text as its value.
XmlRecordText metadataTextFromXml(std::string_view xml, const std::string &fileName, const LeafTags &leafTags);

// Hands a record's bytes piece by piece, each valid until the next call;
// an empty piece ends them.
using XmlPieces = std::function<std::string_view()>;
// Takes a record's text in pieces of whole lines as the record is read.
using XmlTextSink = std::function<void(std::string_view)>;

// As above, for a record read piece by piece whose text goes to `takeText`
// as it is made (`Text` stays empty), so that neither stands whole in
// memory; `size` is the record's size where known, or 0. What `takeText`
// got is no record when this throws. Failures of `nextPiece` are thrown on
// once the parser has stopped.
XmlRecordText metadataTextFromXml(const XmlPieces &nextPiece, std::size_t size, const std::string &fileName,
                                  const LeafTags &leafTags, const XmlTextSink &takeText);

} // namespace tarnwick
