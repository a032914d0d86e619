#pragma once

#include <QWidget>

class QLineEdit;

namespace tarnwick {

class TFrmPropertiesPages;

// A date field that the user never types into: "New Date" fills it from
// the date dialog, so it keeps the standard's form, and "Clear Date"
// empties it.
class DateEdit : public QWidget {
    Q_OBJECT

public:
    DateEdit(TFrmPropertiesPages &sheet, const QString &editName, const QString &hint);

    QLineEdit &edit() const { return *m_edit; }

private:
    QLineEdit *m_edit;
};

} // namespace tarnwick
