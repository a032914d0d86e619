/*
 * Builds a memo with "None" and "Other" radio buttons kept in step with its text. Choosing None
 * writes "None" into the memo and disables it. Choosing Other clears that text and re-enables it.
 * Each memo edit checks the matching button, which may fire the chosen handlers, whose guards stop
 * the text being rewritten in a loop.
 */
#include "NoneTextMemo.h"

#include "FrmPropertiesPages.h"
#include "MandatoryMark.h"
#include "ObjectRadioButton.h"
#include "WhenChosen.h"
#include "common/TextConversion.h"
#include "model/Text.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace tarnwick {

namespace {
const QString noneText = QStringLiteral("None");
}

NoneTextMemo::NoneTextMemo(TFrmPropertiesPages &sheet, const QString &memoName, const QString &noneCaption,
                           MemoFocus focus)
    : m_focus(focus)
{
    m_noneButton = new QRadioButton(noneCaption);
    m_noneButton->setObjectName(QStringLiteral("RBtnAconstraintNone"));
    m_otherButton = new TObjectRadioButton(tr("Other"));
    m_otherButton->setObjectName(QStringLiteral("RBtnAConstraintOther"));
    // Other starts checked, so a fresh memo is editable.
    m_otherButton->setChecked(true);
    m_memo = sheet.designMemo(memoName);

    auto *mark = new MandatoryMark;
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mark, 0, 0);
    layout->addWidget(m_noneButton, 0, 1);
    layout->addWidget(m_otherButton, 1, 1);
    layout->addWidget(m_memo, 2, 1);
    layout->setRowStretch(2, 1);

    whenChosen(*m_noneButton, this, [this] { noneChosen(); });
    whenChosen(*m_otherButton, this, [this] { otherChosen(); });
    connect(m_memo, &QPlainTextEdit::textChanged, this, &NoneTextMemo::memoChanged);
    // The same sheet edits constraints that the standard requires and
    // constraints that it leaves optional.
    connect(&sheet, &TFrmPropertiesPages::controlsLoaded, mark, [&sheet, mark] {
        // The mark follows the section loaded last, shown only when its obligation is Mandatory;
        // no section hides it.
        const auto *section = sheet.DlgObject();
        mark->setVisible(section && section->Obligation == Mandatory);
    });
}

void NoneTextMemo::noneChosen()
{
    if (m_memo->toPlainText() != noneText)
        m_memo->setPlainText(noneText);
    m_memo->setEnabled(false);
}

void NoneTextMemo::otherChosen()
{
    if (m_memo->toPlainText() == noneText)
        m_memo->clear();
    m_memo->setEnabled(true);
    if (m_focus == MemoFocus::TakeWhenEnabled)
        m_memo->setFocus();
}

void NoneTextMemo::memoChanged()
{
    // Selecting a button that is already selected changes nothing.
    const bool none = trimmed(toMetaText(m_memo->toPlainText())) == "None";
    (none ? m_noneButton : m_otherButton)->setChecked(true);
}

} // namespace tarnwick
