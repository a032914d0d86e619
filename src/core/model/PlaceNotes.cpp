/*
 * Collects, for each element path, how many characters were replaced, then lists these places in a
 * message. At most five places are named, each with its count when above one, followed by how many
 * places were left out.
 */
#include "PlaceNotes.h"

#include "Text.h"

namespace tarnwick {

namespace {
constexpr std::size_t listedPlaces = 5;
}

void addPlaceNote(std::vector<PlaceNote> &notes, const std::string &path, std::size_t count)
{
    // A note merges only with the last one: paths A, A, B, A give A (2), B, A.
    if (!notes.empty() && notes.back().Path == path)
        notes.back().Count += count;
    else
        notes.push_back({path, count});
}

void appendPlaces(std::string &message, std::string_view what, const std::vector<PlaceNote> &notes)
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
    // With seven notes, five are named, followed by "and 2 more places".
    if (notes.size() > listedPlaces)
        message += " and " + std::to_string(notes.size() - listedPlaces) + " more places";
}

void appendUnrepresentablePlaces(std::string &message, const std::vector<PlaceNote> &notes)
{
    appendPlaces(message, "Characters that the text files cannot hold were replaced by '?' in", notes);
}

} // namespace tarnwick
