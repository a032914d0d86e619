#pragma once

#include "TextFinder.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarnwick {

// The modeless find dialog of the standard pane, the stand-alone standard
// window and the metadata file viewer: a text, match case and whole word.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent = nullptr);

    FindRequest request() const;
    bool hasFindText() const;
    // Starts with the given text (the selection, when there is one).
    void setFindText(const QString &text);
    // Shows the dialog in front, with the selected text as the text to find
    // or, when nothing or more than one line is selected, with the text of
    // the last search.
    void openWith(const QString &selectedText);
    void findNextClicked();

signals:
    void findRequested(const tarnwick::FindRequest &request);

private:
    QLineEdit *m_text;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWord;
    QPushButton *m_findNext;
};

} // namespace tarnwick
