#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tarnwick {

// A memo item's lines as the text of a memo control, and back. A memo's
// text ends after its last line; an empty text is no line at all, while a
// memo holding one blank line keeps it. A TAB is stored as a blank.
QString memoText(const std::vector<std::string> &lines);
std::vector<std::string> memoLines(const QString &text);

} // namespace tarnwick
