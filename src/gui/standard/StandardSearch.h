#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace tarnwick {

// The place of a section in the standard's document: the first occurrence
// of its number (" 1.5 ") or heading ("Identification Information --"),
// searched from the start and ignoring case. A null cursor when absent.
QTextCursor findStandardPlace(const QTextDocument &document, const QString &standardNumber);

} // namespace tarnwick
