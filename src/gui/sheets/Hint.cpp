/*
 * Applies a bar-separated hint to a widget and builds named push buttons that carry one.
 */
#include "Hint.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tarnwick {

void setHint(QWidget &widget, const QString &hint)
{
    // Only the first bar splits: "a|b|c" yields tooltip "a" and status tip "b|c".
    const auto bar = hint.indexOf(QLatin1Char('|'));
    widget.setToolTip(bar < 0 ? hint : hint.left(bar));
    widget.setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QPushButton *hintedButton(const QString &name, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    setHint(*button, hint);
    return button;
}

} // namespace tarnwick
