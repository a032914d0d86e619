#include "Hint.h"

#include <QString>
#include <QWidget>

namespace tarnwick {

void setHint(QWidget &widget, const QString &hint)
{
    const auto bar = hint.indexOf(QLatin1Char('|'));
    widget.setToolTip(bar < 0 ? hint : hint.left(bar));
    widget.setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

} // namespace tarnwick
