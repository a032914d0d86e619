#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// A value that is one of the standard's suggestions or a text of the
// user's own: "Selections" with a drop-down list, "Other" with an edit box.
// The element is bound to a hidden edit box named as the element, which
// receives the value of the chosen button only when the sheet is stored;
// a stored value that the list does not offer opens under "Other", so it
// is kept.
class SelectionsOrOther : public QWidget {
    Q_OBJECT

public:
    SelectionsOrOther(TFrmPropertiesPages &sheet, const QString &boundName, const QStringList &entries);

    // Chooses the button for the value the sheet loaded: a word of the list
    // under "Selections", any other text under "Other". Runs by itself when
    // the sheet's controls are loaded; running it again changes nothing.
    void showLoadedValue();

    QRadioButton &selectionsButton() const { return *m_selections; }
    QRadioButton &otherButton() const { return *m_other; }
    QComboBox &list() const { return *m_list; }
    QLineEdit &typed() const { return *m_typed; }

private:
    void storeChosenValue();
    void selectionsChosen();
    void otherChosen();

    QRadioButton *m_selections;
    QRadioButton *m_other;
    QComboBox *m_list;
    QLineEdit *m_typed;
    QLineEdit *m_bound;
};

} // namespace tarnwick
