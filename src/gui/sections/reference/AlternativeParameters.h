#pragma once

#include <QGroupBox>

#include <string>
#include <vector>

class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;

// Parameters of a projection of which one suffices: a standard parallel or
// a scale factor, the oblique line's azimuth or its points. A radio button
// per alternative unlocks its controls. Which one is chosen follows the
// data once the sheet has loaded, and nothing loaded is cleared: a record
// holding both keeps both until the user picks one. Picking one by a click
// empties the others, so that only it is stored.
class AlternativeParameters : public QGroupBox {
    Q_OBJECT

public:
    struct Alternative {
        QString caption;
        QWidget *controls;
        // The first control of the alternative, or its caption, which names
        // its radio button.
        std::string name;
    };

    AlternativeParameters(TFrmPropertiesPages &sheet, std::vector<Alternative> alternatives);

private:
    void unlock(int chosen);
    void pick(int chosen);
    void chooseFromData();

    std::vector<QRadioButton *> m_buttons;
    std::vector<QWidget *> m_controls;
};

} // namespace tarnwick
