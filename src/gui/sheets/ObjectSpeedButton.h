#pragma once

#include <QPointer>
#include <QToolButton>

#include <functional>

class QDialog;
class QLineEdit;

namespace tarnwick {

// A tool button that belongs to one edit box of a sheet and fills it from a
// value dialog or clears it.
class TObjectSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString myType READ myType WRITE setMyType)

public:
    using QToolButton::QToolButton;

    // The edit box the button fills or clears.
    QLineEdit *mycomponent() const { return m_component; }
    void setMycomponent(QLineEdit *edit) { m_component = edit; }
    // The value kind: "Lat", "Long", or anything else for a clear button.
    QString myType() const { return m_type; }
    void setMyType(const QString &type) { m_type = type; }

    // The handler of the coordinate value buttons: "Lat" and "Long" fill
    // the edit box from "New Lat./Long." on OK; any other type empties it.
    void enterValue();
    // Fills the edit box with `result` read from `dialog` when it closes
    // with OK; the date and time buttons of the sheets use it.
    void enterFrom(QDialog &dialog, const std::function<QString()> &result);
    // The handler of the "New Date" buttons: fills the edit box from the
    // date dialog, whose month and day may be left out.
    void enterDate();

private:
    void fill(const QString &text);

    QPointer<QLineEdit> m_component;
    QString m_type;
};

// A button of a sheet, named and captioned, that belongs to `edit`; `type`
// is its value kind.
TObjectSpeedButton *createObjectSpeedButton(QLineEdit &edit, const QString &name, const QString &caption,
                                            const QString &hint, const QString &type = {});

} // namespace tarnwick
