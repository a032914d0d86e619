#pragma once

#include "MemoFocus.h"

#include <QWidget>

class QPlainTextEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// A memo for an element whose "none" answer is the text "None":
// the element is then filled, written and complete. The two radio buttons
// only mirror the memo; choosing "Other" opens the memo for text. The
// mandatory mark shows when the edited section is mandatory.
class NoneTextMemo : public QWidget {
    Q_OBJECT

public:
    NoneTextMemo(TFrmPropertiesPages &sheet, const QString &memoName, const QString &noneCaption,
                 MemoFocus focus);

    QPlainTextEdit &memo() const { return *m_memo; }
    QRadioButton &noneButton() const { return *m_noneButton; }
    QRadioButton &otherButton() const { return *m_otherButton; }

private:
    void noneChosen();
    void otherChosen();
    void memoChanged();

    QPlainTextEdit *m_memo;
    QRadioButton *m_noneButton;
    QRadioButton *m_otherButton;
    MemoFocus m_focus;
};

} // namespace tarnwick
