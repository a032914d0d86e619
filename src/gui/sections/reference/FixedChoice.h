#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// A radio button that stands for a fixed text.
struct FixedChoiceButton {
    QString name;
    QString text;
};

// A text chosen among fixed texts or typed after "Other": a datum, an
// ellipsoid, distance units.
struct FixedChoiceDesign {
    // The edit bound to the element; it holds the chosen text.
    QString editName;
    QString editHint;
    std::vector<FixedChoiceButton> fixed;
    QString otherName;
    // The fixed choice a new record starts with; none where assuming a
    // value would put an unseen fact into the record.
    std::optional<int> startChoice;
};

// The radio buttons of the fixed texts and "Other", and the edit. A fixed
// button puts its text into the edit and locks it; "Other" unlocks the edit
// for typing. Which button a text belongs to is decided when the sheet has
// loaded and when the user finishes editing, never while typing, so that
// typing "Feet (US survey)" does not stop at "Feet".
class FixedChoice : public QWidget {
    Q_OBJECT

public:
    FixedChoice(TFrmPropertiesPages &sheet, const FixedChoiceDesign &design);

    QLineEdit &edit() const { return *m_edit; }

private:
    void chooseFixed(QAbstractButton &button);
    void chooseOther();
    void chooseNothing();
    // Selects the button whose text the edit holds; `emptyText` tells what
    // an empty edit means.
    enum class Empty { NoChoice, Other };
    void matchText(Empty emptyText);
    void lockEdit(bool locked);

    const FixedChoiceDesign m_design;
    QButtonGroup *m_buttons = nullptr;
    QRadioButton *m_other = nullptr;
    QLineEdit *m_edit = nullptr;
};

} // namespace tarnwick
