#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// The core keeps text as Windows-1252 bytes; widgets show QStrings. All
// conversion happens here, at the widget boundary.
QString fromMetaText(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string toMetaText(const QString &text);
// The entries of a list kept in the core: values, which are stored as they
// are shown.
QStringList fromMetaTexts(std::span<const char *const> entries);

} // namespace tarnwick
