#include "TextFinder.h"

#include "common/UserPrompts.h"

#include <QTextDocument>

namespace tarnwick {

QTextCursor findAfter(const QTextDocument &document, const QTextCursor &selection, const FindRequest &request)
{
    if (request.text.isEmpty())
        return {};
    QTextDocument::FindFlags flags;
    if (request.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (request.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    return document.find(request.text, selection.selectionEnd(), flags);
}

void reportSearchCompleted(QWidget *parent)
{
    userPrompts().information(parent, QStringLiteral("Search Completed."));
}

} // namespace tarnwick
