#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Where a record held something that the program could not keep as it was
// read: the element's path ("metadata/idinfo/descript/abstract" in XML,
// "Identification_Information/Description/Abstract" in text) and how often.
struct PlaceNote {
    std::string Path;
    std::size_t Count = 0;
};

// Counts `count` more at `path`; places noted one after the other with the
// same path are one note.
void addPlaceNote(std::vector<PlaceNote> &notes, const std::string &path, std::size_t count);

// Appends, on a line of its own, `what` followed by the first few places
// and how many more there are; nothing when there are none.
void appendPlaces(std::string &message, std::string_view what, const std::vector<PlaceNote> &notes);

// The same for characters that Windows-1252, the text files' character
// set, cannot hold.
void appendUnrepresentablePlaces(std::string &message, const std::vector<PlaceNote> &notes);

} // namespace tarnwick
