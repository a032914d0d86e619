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

// Tells the user that a search found nothing more.
void reportSearchCompleted(QWidget *parent);

// Searches a text view (QTextEdit or QPlainTextEdit) from the end of its
// selection to the end of the text and selects the hit. Returns whether
// something was found; the selection stays as it was when nothing was.
template <class TextView>
bool findNext(TextView &view, const FindRequest &request)
{
    const auto found = findAfter(*view.document(), view.textCursor(), request);
    if (found.isNull())
        return false;
    view.setTextCursor(found);
    view.ensureCursorVisible();
    return true;
}

// As findNext, telling the user "Search Completed." when nothing more is found.
template <class TextView>
void findNextOrReport(QWidget *parent, TextView &view, const FindRequest &request)
{
    if (!findNext(view, request))
        reportSearchCompleted(parent);
}

} // namespace tarnwick
