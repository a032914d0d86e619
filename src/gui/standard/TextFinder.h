#pragma once

#include <QString>

class QTextEdit;
class QWidget;

namespace tarnwick {

// What the find dialogs ask for. The search always runs forward.
struct FindRequest {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
};

// Searches the edit's text from the end of its selection to the end of the
// text and selects the hit. Returns whether something was found; the
// selection stays as it was when nothing was.
bool findNext(QTextEdit &edit, const FindRequest &request);

// As findNext, telling the user "Search Completed." when nothing more is found.
void findNextOrReport(QWidget *parent, QTextEdit &edit, const FindRequest &request);

} // namespace tarnwick
