#include "FixedChoice.h"

#include "sheets/FrmPropertiesPages.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwick {

FixedChoice::FixedChoice(TFrmPropertiesPages &sheet, const FixedChoiceDesign &design)
    : m_design(design)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    for (const auto &fixed : design.fixed) {
        auto *button = new QRadioButton(fixed.text);
        button->setObjectName(fixed.name);
        m_buttons->addButton(button);
        layout->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, button] { chooseFixed(*button); });
    }
    m_other = new QRadioButton(tr("Other"));
    m_other->setObjectName(design.otherName);
    m_buttons->addButton(m_other);
    layout->addWidget(m_other);
    connect(m_other, &QAbstractButton::clicked, this, &FixedChoice::chooseOther);

    m_edit = sheet.designEdit(design.editName, design.editHint);
    layout->addWidget(m_edit);
    layout->addStretch(1);

    if (design.startChoice)
        chooseFixed(*m_buttons->buttons().at(*design.startChoice));
    else
        chooseNothing();

    connect(&sheet, &TFrmPropertiesPages::controlsLoaded, this, [this] { matchText(Empty::NoChoice); });
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { matchText(Empty::Other); });
}

void FixedChoice::chooseFixed(QAbstractButton &button)
{
    button.setChecked(true);
    m_edit->setText(button.text());
    lockEdit(true);
}

void FixedChoice::chooseOther()
{
    m_other->setChecked(true);
    for (const auto &fixed : m_design.fixed) {
        if (m_edit->text() == fixed.text)
            m_edit->clear();
    }
    lockEdit(false);
    m_edit->deselect();
}

void FixedChoice::chooseNothing()
{
    // An exclusive group keeps one button checked; unchecking needs it lifted.
    m_buttons->setExclusive(false);
    for (auto *button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
    lockEdit(true);
}

void FixedChoice::matchText(Empty emptyText)
{
    const auto text = m_edit->text();
    if (text.isEmpty()) {
        if (emptyText == Empty::NoChoice)
            chooseNothing();
        return;
    }
    for (auto *button : m_buttons->buttons()) {
        if (button != m_other && button->text() == text) {
            chooseFixed(*button);
            return;
        }
    }
    m_other->setChecked(true);
    lockEdit(false);
}

void FixedChoice::lockEdit(bool locked)
{
    // A locked edit keeps its text and is still stored; it only shows that
    // the text comes from a button.
    m_edit->setEnabled(!locked);
}

} // namespace tarnwick
