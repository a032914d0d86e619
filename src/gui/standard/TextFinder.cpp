/*
 * findAfter turns a FindRequest into QTextDocument find flags and searches forward from the end of
 * a selection. reportFindOutcome tells the user how a search ended; a plain Found shows nothing.
 */
#include "TextFinder.h"

#include "common/UserPrompts.h"

#include <QTextDocument>

namespace tarnwick {

QTextCursor findAfter(const QTextDocument &document, const QTextCursor &selection, const FindRequest &request)
{
    // An empty text gives a null cursor, which findNext reports as NotFound.
    if (request.text.isEmpty())
        return {};
    QTextDocument::FindFlags flags;
    if (request.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (request.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    // Without a selection, selectionEnd is the cursor position, so the search starts at the caret.
    return document.find(request.text, selection.selectionEnd(), flags);
}

void reportFindOutcome(QWidget *parent, FindOutcome outcome, const QString &text)
{
    // Found is deliberately silent, so a message appears only on a wrap or a miss.
    if (outcome == FindOutcome::Wrapped)
        userPrompts().information(parent, QStringLiteral("Search Completed."));
    else if (outcome == FindOutcome::NotFound)
        userPrompts().information(parent, QStringLiteral("\"%1\" was not found.").arg(text));
}

} // namespace tarnwick
