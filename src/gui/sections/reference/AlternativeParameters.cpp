/*
 * Lays out one radio button per alternative beside that alternative's controls. Only the checked
 * alternative's controls are enabled. Toggling a button on enables only its controls through
 * unlock. Clicking a button empties the other alternatives' controls through pick, so data in
 * several alternatives survives until a user click. After each load of the sheet's controls,
 * chooseFromData checks the first alternative that holds data, which unlocks it.
 */
#include "AlternativeParameters.h"

#include "ControlContents.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/InputNames.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <map>

namespace tarnwick {

namespace {

// The names the sheets give the radio buttons, by the alternative they choose.
QString buttonName(const std::string &alternative)
{
    // Exceptions to the naming rule. Any other name gets "RBtn" in front, e.g. "EdtX" becomes
    // "RBtnEdtX".
    static const std::map<std::string, QString> names{
        {"EdtMStandardParallel", QStringLiteral("RBtnStdParallel")},
        {"EdtMScaleFactorEquator", QStringLiteral("RBtnScaleFactor")},
        {"EdtPSStandardParallel", QStringLiteral("RadioButton3")},
        {"EdtPSScaleFactorProjectionOrigin", QStringLiteral("RadioButton4")},
        {"Oblique Line Azimuth", QStringLiteral("RadioButton1")},
        {"Oblique Line Point", QStringLiteral("RadioButton2")},
    };
    const auto found = names.find(alternative);
    return found != names.end() ? found->second : QStringLiteral("RBtn") + QString::fromStdString(alternative);
}

} // namespace

AlternativeParameters::AlternativeParameters(TFrmPropertiesPages &sheet, std::vector<Alternative> alternatives)
{
    auto *layout = new QGridLayout(this);
    int index = 0;
    // At least one alternative is required, as front() is used below.
    for (const auto &alternative : alternatives) {
        auto *button = new QRadioButton(alternative.caption);
        button->setObjectName(buttonName(alternative.name));
        layout->addWidget(button, index, 0, Qt::AlignTop);
        layout->addWidget(alternative.controls, index, 1);
        // Controls without captions of their own are captioned by their button.
        if (alternative.controls->findChildren<QLabel *>().isEmpty())
            nameAfter(*alternative.controls, *button);
        m_buttons.push_back(button);
        m_controls.push_back(alternative.controls);
        // The index is captured by value, so each handler acts on its own row.
        connect(button, &QRadioButton::toggled, this, [this, index](bool chosen) {
            if (chosen)
                unlock(index);
        });
        // clicked comes only from the user, not from setChecked, so choosing from data never
        // empties anything.
        connect(button, &QRadioButton::clicked, this, [this, index] { pick(index); });
        ++index;
    }
    layout->setColumnStretch(1, 1);
    // The first alternative starts as the chosen one.
    m_buttons.front()->setChecked(true);
    unlock(0);
    // Re-chooses after every load, since loaded data may sit in any alternative.
    connect(&sheet, &TFrmPropertiesPages::controlsLoaded, this, &AlternativeParameters::chooseFromData);
}

void AlternativeParameters::unlock(int chosen)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i]->setEnabled(static_cast<int>(i) == chosen);
}

// Clears every alternative except the chosen one, leaving its own data untouched.
void AlternativeParameters::pick(int chosen)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (static_cast<int>(i) != chosen)
            clearControls(*m_controls[i]);
    }
}

void AlternativeParameters::chooseFromData()
{
    // The first alternative holding data wins. Example: with both a standard parallel and a scale
    // factor loaded, the earlier one in the list is checked and both keep their data. If none
    // holds data, the current choice stays.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (holdsData(*m_controls[i])) {
            m_buttons[i]->setChecked(true);
            return;
        }
    }
}

} // namespace tarnwick
