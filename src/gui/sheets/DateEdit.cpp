/*
 * Builds a row with a read-only date edit followed by New Date and Clear Date speed buttons, with
 * no margins and the edit taking the spare width. Both buttons are made for the edit, and their
 * clicks call the buttons' own enterDate and enterValue, so the edit's text changes only through
 * them.
 */
#include "DateEdit.h"

#include "FrmPropertiesPages.h"
#include "ObjectSpeedButton.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarnwick {

DateEdit::DateEdit(TFrmPropertiesPages &sheet, const QString &editName, const QString &hint)
{
    m_edit = sheet.designEdit(editName, hint);
    m_edit->setReadOnly(true);
    auto *newDate = createObjectSpeedButton(*m_edit, QStringLiteral("SpBNewDate"), tr("New Date"), tr("New Date"));
    auto *clearDate =
        createObjectSpeedButton(*m_edit, QStringLiteral("SpBClearDate"), tr("Clear Date"), tr("Clear Date"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the edit all the extra width, so the buttons keep their natural size.
    layout->addWidget(m_edit, 1);
    layout->addWidget(newDate);
    layout->addWidget(clearDate);

    connect(newDate, &TObjectSpeedButton::clicked, newDate, &TObjectSpeedButton::enterDate);
    // A button without a value kind empties its edit.
    connect(clearDate, &TObjectSpeedButton::clicked, clearDate, &TObjectSpeedButton::enterValue);
}

} // namespace tarnwick
