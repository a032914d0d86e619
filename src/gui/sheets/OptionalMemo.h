#pragma once

#include "MemoFocus.h"

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace tarnwick {

class TFrmPropertiesPages;

// A memo for an optional element with a "None" box. "None" means that the
// data set has no such element: the memo is emptied and greyed, so the
// element stays empty and is not written. Text in the memo clears the box.
class OptionalMemo : public QWidget {
    Q_OBJECT

public:
    OptionalMemo(TFrmPropertiesPages &sheet, const QString &memoName, MemoFocus focus);

    QPlainTextEdit &memo() const { return *m_memo; }
    QCheckBox &noneBox() const { return *m_none; }

private:
    void memoChanged();
    void noneToggled(bool none);

    QPlainTextEdit *m_memo;
    QCheckBox *m_none;
    MemoFocus m_focus;
};

} // namespace tarnwick
