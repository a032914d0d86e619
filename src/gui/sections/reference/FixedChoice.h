#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// A radio button that stands for a fixed text.
struct FixedChoiceButton {
    QString name;
    QString text;
};

// Fixed texts too many for a button each: one button with a drop-down list.
struct FixedChoiceList {
    FixedChoiceButton button;
    QString listName;
    QString listHint;
    QStringList entries;
};

// A text chosen among fixed texts or typed after "Other": a datum, an
// ellipsoid, distance units.
struct FixedChoiceDesign {
    // The edit bound to the element; it holds the chosen text.
    QString editName;
    QString editHint;
    std::vector<FixedChoiceButton> fixed;
    std::optional<FixedChoiceList> listed;
    QString otherName;
    // The button a new record starts with, counting the list's button
    // after the fixed ones; none where assuming a value would put an unseen
    // fact into the record.
    std::optional<int> startChoice;
};

// The radio buttons of the fixed texts and "Other", and the edit. A fixed
// button (or an entry of the fixed list) puts its text into the edit and
// locks it; "Other" unlocks the edit for typing. Which button a text
// belongs to is decided when the sheet has loaded and when the user
// finishes editing, never while typing, so that typing "Feet (US survey)"
// does not stop at "Feet".
class FixedChoice : public QWidget {
    Q_OBJECT

public:
    FixedChoice(TFrmPropertiesPages &sheet, const FixedChoiceDesign &design);

private:
    void addListButton(const FixedChoiceList &listed, QLayout &layout);
    void chooseFixed(QAbstractButton &button);
    void chooseListed();
    void chooseOther();
    // The choice of a new record.
    void startOver();
    void chooseNothing();
    bool isFixedText(const QString &text) const;
    // Selects the button whose text the edit holds; `emptyText` tells what
    // an empty edit means.
    enum class Empty { StartOver, Other };
    void matchText(Empty emptyText);
    void lockEdit(bool locked);

    const FixedChoiceDesign m_design;
    QButtonGroup *m_buttons = nullptr;
    QRadioButton *m_listButton = nullptr;
    QComboBox *m_list = nullptr;
    QRadioButton *m_other = nullptr;
    QLineEdit *m_edit = nullptr;
};

} // namespace tarnwick
