#include "ObjectSpeedButton.h"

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
    if (value)
        fill(*value);
}

void TObjectSpeedButton::enterFrom(QDialog &dialog, const std::function<QString()> &result)
{
    if (const std::optional<QString> value = runValueDialog(dialog, result))
        fill(*value);
}

void TObjectSpeedButton::fill(const QString &text)
{
    if (m_component)
        m_component->setText(text);
}

} // namespace tarnwick
