#include "DateEdit.h"

#include "FrmPropertiesPages.h"
#include "Hint.h"
#include "ObjectSpeedButton.h"
#include "controls/StupidDateDlg.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarnwick {

namespace {

TObjectSpeedButton *dateButton(QLineEdit &edit, const QString &name, const QString &caption)
{
    auto *button = new TObjectSpeedButton;
    button->setObjectName(name);
    button->setText(caption);
    setHint(*button, caption);
    button->setMycomponent(&edit);
    return button;
}

} // namespace

DateEdit::DateEdit(TFrmPropertiesPages &sheet, const QString &editName, const QString &hint)
{
    m_edit = sheet.designEdit(editName, hint);
    m_edit->setReadOnly(true);
    auto *newDate = dateButton(*m_edit, QStringLiteral("SpBNewDate"), tr("New Date"));
    auto *clearDate = dateButton(*m_edit, QStringLiteral("SpBClearDate"), tr("Clear Date"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(newDate);
    layout->addWidget(clearDate);

    connect(newDate, &TObjectSpeedButton::clicked, newDate, [newDate] {
        TStupidDateDlg dialog(newDate);
        newDate->enterFrom(dialog, [&dialog] { return dialog.GetDateText(); });
    });
    // A button without a value kind empties its edit.
    connect(clearDate, &TObjectSpeedButton::clicked, clearDate, &TObjectSpeedButton::enterValue);
}

} // namespace tarnwick
