#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tarnwick {

// The core keeps text as Windows-1252 bytes; widgets show QStrings. All
// conversion happens here, at the widget boundary.
QString fromMetaText(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string toMetaText(const QString &text);

} // namespace tarnwick
