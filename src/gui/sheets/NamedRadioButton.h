#pragma once

#include <QRadioButton>

namespace tarnwick {

// A radio button of a sheet or dialog, named for the tests and rules that
// find it and captioned for the user.
inline QRadioButton *namedRadioButton(const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace tarnwick
