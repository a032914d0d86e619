#include "TextFinder.h"

#include "common/UserPrompts.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace tarnwick {

bool findNext(QTextEdit &edit, const FindRequest &request)
{
    if (request.text.isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (request.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (request.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    const auto current = edit.textCursor();
    const auto found = edit.document()->find(request.text, current.selectionEnd(), flags);
    if (found.isNull())
        return false;
    edit.setTextCursor(found);
    edit.ensureCursorVisible();
    return true;
}

void findNextOrReport(QWidget *parent, QTextEdit &edit, const FindRequest &request)
{
    if (!findNext(edit, request))
        userPrompts().information(parent, QStringLiteral("Search Completed."));
}

} // namespace tarnwick
