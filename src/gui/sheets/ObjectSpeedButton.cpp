/*
 * Implements the tool buttons that fill or clear their own edit box. Each handler gets a value
 * from a dialog and passes it to fill, which writes to the edit only while it still exists.
 */
#include "ObjectSpeedButton.h"

#include "Hint.h"
#include "controls/StupidDateDlg.h"
#include "controls/ValueDialogs.h"

#include <QLineEdit>

namespace tarnwick {

void TObjectSpeedButton::enterValue()
{
    std::optional<QString> value;
    if (m_type == u"Lat")
        value = askCoordinate(LatLongKind::Latitude, this);
    else if (m_type == u"Long")
        value = askCoordinate(LatLongKind::Longitude, this);
    else
        value = QString();
    // With no value the edit is left unchanged.
    if (value)
        fill(*value);
}

void TObjectSpeedButton::enterFrom(QDialog &dialog, const std::function<QString()> &result)
{
    if (const std::optional<QString> value = runValueDialog(dialog, result))
        fill(*value);
}

void TObjectSpeedButton::enterDate()
{
    TStupidDateDlg dialog(this);
    // The dialog opens on the edit's current text.
    if (m_component)
        dialog.openOn(m_component->text());
    enterFrom(dialog, [&dialog] { return dialog.GetDateText(); });
}

void TObjectSpeedButton::fill(const QString &text)
{
    if (m_component)
        m_component->setText(text);
}

TObjectSpeedButton *createObjectSpeedButton(QLineEdit &edit, const QString &name, const QString &caption,
                                            const QString &hint, const QString &type)
{
    auto *button = new TObjectSpeedButton;
    button->setObjectName(name);
    button->setText(caption);
    setHint(*button, hint);
    button->setMycomponent(&edit);
    button->setMyType(type);
    return button;
}

} // namespace tarnwick
