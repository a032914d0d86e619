#pragma once

#include <QAbstractButton>

namespace tarnwick {

// Runs `action` when the radio button becomes the chosen one, whether the
// user clicked it or a rule of the sheet chose it; choosing the button that
// is already chosen runs nothing, so rules that choose each other settle.
template <class Action>
void whenChosen(QAbstractButton &button, QObject *context, Action action)
{
    QObject::connect(&button, &QAbstractButton::toggled, context, [action](bool chosen) {
        if (chosen)
            action();
    });
}

} // namespace tarnwick
