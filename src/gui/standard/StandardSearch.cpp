/*
 * Finds a section's number or heading, searched from the document's start.
 */
#include "StandardSearch.h"

#include <QTextDocument>

namespace tarnwick {

QTextCursor findStandardPlace(const QTextDocument &document, const QString &standardNumber)
{
    if (standardNumber.isEmpty())
        return {};
    return document.find(standardNumber, 0);
}

} // namespace tarnwick
