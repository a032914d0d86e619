/*
 * Pairs a memo with a None check box that starts checked: typing text unchecks it, and checking it
 * empties and disables the memo.
 */
#include "OptionalMemo.h"

#include "FrmPropertiesPages.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarnwick {

OptionalMemo::OptionalMemo(TFrmPropertiesPages &sheet, const QString &memoName, MemoFocus focus)
    : m_focus(focus)
{
    m_none = new QCheckBox(tr("None"));
    m_none->setObjectName(QStringLiteral("ChkNone"));
    m_none->setChecked(true);
    m_memo = sheet.designMemo(memoName);
    // The memo starts disabled to match the checked None box.
    m_memo->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_none);
    layout->addWidget(m_memo, 1);

    connect(m_memo, &QPlainTextEdit::textChanged, this, &OptionalMemo::memoChanged);
    connect(m_none, &QCheckBox::toggled, this, &OptionalMemo::noneToggled);
}

void OptionalMemo::memoChanged()
{
    // Emptying the memo never rechecks None.
    if (!m_memo->toPlainText().isEmpty())
        m_none->setChecked(false);
}

void OptionalMemo::noneToggled(bool none)
{
    // Clearing fires textChanged, but with empty text memoChanged leaves the box alone.
    if (none)
        m_memo->clear();
    m_memo->setEnabled(!none);
    if (!none && m_focus == MemoFocus::TakeWhenEnabled)
        m_memo->setFocus();
}

} // namespace tarnwick
