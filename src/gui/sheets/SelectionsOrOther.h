#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// An element whose value is one of the standard's words or a text of the
// user's own: "Selections" offers the words in a list, "Other" a field to
// type in. Only a hidden edit is bound to the element; the list and the
// field copy into it what the user picks or types.
class SelectionsOrOther : public QWidget {
    Q_OBJECT

public:
    SelectionsOrOther(TFrmPropertiesPages &sheet, const QString &boundEditName, const QStringList &entries);

    // After loading: a stored word of the list is chosen in it, any other
    // text is shown under "Other". Loading changes no text.
    void showLoadedValue();

    QComboBox &list() const { return *m_list; }
    QLineEdit &otherText() const { return *m_other; }

private:
    // The user's own choices, which carry text into the bound edit.
    void selectionsClicked();
    void otherClicked();
    void showOther(bool other);

    QLineEdit *m_bound;
    QRadioButton *m_selectionsButton;
    QRadioButton *m_otherButton;
    QComboBox *m_list;
    QLineEdit *m_other;
};

} // namespace tarnwick
