#pragma once

class QTextDocument;
class QTextEdit;

namespace tarnwick {

// Loads the standard's document, FGDC.rtf from the data folder, into
// `document`. Returns false (leaving it empty) when the file is missing or
// unreadable; the rest of the program does not depend on it.
bool loadStandardDocument(QTextDocument &document);

// A read-only rich text view in the look of the standard's panes: the
// tooltip background, both scroll bars, the selection kept when unfocused.
void setUpStandardView(QTextEdit &view);

} // namespace tarnwick
