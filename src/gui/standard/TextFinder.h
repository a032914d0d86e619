#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;
class QWidget;

namespace tarnwick {

// What the find dialogs ask for. The search always runs forward.
struct FindRequest {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
};

// The next hit in the document after the end of `selection`, up to the end
// of the text; a null cursor when there is none.
QTextCursor findAfter(const QTextDocument &document, const QTextCursor &selection, const FindRequest &request);

// How a search ended: a hit after the selection, a hit found again from the
// top of the text, or no hit anywhere.
enum class FindOutcome { Found, Wrapped, NotFound };

// Tells the user how a search ended: "Search Completed." when it went on
// from the top, and that the text is nowhere when it is not found at all.
void reportFindOutcome(QWidget *parent, FindOutcome outcome, const QString &text);

// Searches a text view (QTextEdit or QPlainTextEdit) from the end of its
// selection to the end of the text, then once from the top, and selects the
// hit. The selection stays as it was when nothing was found.
template <class TextView>
FindOutcome findNext(TextView &view, const FindRequest &request)
{
    auto outcome = FindOutcome::Found;
    auto found = findAfter(*view.document(), view.textCursor(), request);
    if (found.isNull()) {
        outcome = FindOutcome::Wrapped;
        found = findAfter(*view.document(), QTextCursor(view.document()), request);
    }
    if (found.isNull())
        return FindOutcome::NotFound;
    view.setTextCursor(found);
    view.ensureCursorVisible();
    return outcome;
}

// As findNext, telling the user when the search went on from the top or
// found nothing.
template <class TextView>
void findNextOrReport(QWidget *parent, TextView &view, const FindRequest &request)
{
    reportFindOutcome(parent, findNext(view, request), request.text);
}

} // namespace tarnwick
