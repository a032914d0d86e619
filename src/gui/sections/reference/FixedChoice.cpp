/*
 * Builds a radio group for choosing a text: a button per fixed text, an optional button with a
 * drop-down list, and an "Other" button beside the line edit that holds the chosen text. Buttons
 * and the list write their text into the edit and lock it, while Other unlocks it. matchText maps
 * the edit's text back onto a button after the sheet loads and when editing finishes. lockEdit
 * keeps the list enabled only while its button is checked.
 */
#include "FixedChoice.h"

#include "sheets/FrmPropertiesPages.h"
#include "sheets/Hint.h"
#include "sheets/InputNames.h"
#include "sheets/Mnemonic.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwick {

FixedChoice::FixedChoice(TFrmPropertiesPages &sheet, const FixedChoiceDesign &design)
    : m_design(design)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    // Buttons enter the group as fixed texts, then the list button, then Other; startChoice
    // indexes that order, so with three fixed texts and a list, 3 picks the list.
    for (const auto &fixed : design.fixed) {
        auto *button = new QRadioButton(fixed.text);
        button->setObjectName(fixed.name);
        m_buttons->addButton(button);
        layout->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, button] { chooseFixed(*button); });
    }
    if (design.listed)
        addListButton(*design.listed, *layout);
    m_other = new QRadioButton(tr("Other"));
    m_other->setObjectName(design.otherName);
    m_buttons->addButton(m_other);
    layout->addWidget(m_other);
    connect(m_other, &QAbstractButton::clicked, this, &FixedChoice::chooseOther);

    m_edit = sheet.designEdit(design.editName, design.editHint);
    nameAfter(*m_edit, *m_other);
    layout->addWidget(m_edit);
    layout->addStretch(1);

    // Sets the new-record choice before the signals are connected; after a load, matchText falls
    // back to startOver only when the loaded text is empty.
    startOver();
    connect(&sheet, &TFrmPropertiesPages::controlsLoaded, this, [this] { matchText(Empty::StartOver); });
    // An edit the user leaves empty keeps the current buttons rather than restarting.
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { matchText(Empty::Other); });
}

void FixedChoice::addListButton(const FixedChoiceList &listed, QLayout &layout)
{
    m_listButton = new QRadioButton(listed.button.text);
    m_listButton->setObjectName(listed.button.name);
    m_buttons->addButton(m_listButton);
    m_list = new QComboBox;
    m_list->setObjectName(listed.listName);
    m_list->addItems(listed.entries);
    nameAfter(*m_list, *m_listButton);
    // No entry is preselected, so chooseListed writes an empty text until the user picks one.
    m_list->setCurrentIndex(-1);
    setHint(*m_list, listed.listHint);
    auto *row = new QHBoxLayout;
    row->addWidget(m_listButton);
    row->addWidget(m_list, 1);
    // The layout must be a QVBoxLayout; the constructor passes its own.
    static_cast<QVBoxLayout &>(layout).addLayout(row);
    connect(m_listButton, &QAbstractButton::clicked, this, &FixedChoice::chooseListed);
    // Only a pick by the user changes the text; loading selects the entry itself.
    connect(m_list, &QComboBox::activated, this, [this] { m_edit->setText(m_list->currentText()); });
}

void FixedChoice::chooseFixed(QAbstractButton &button)
{
    button.setChecked(true);
    m_edit->setText(withoutMnemonic(button.text()));
    lockEdit(true);
}

void FixedChoice::chooseListed()
{
    m_listButton->setChecked(true);
    // Until an entry is picked the text stays empty.
    m_edit->setText(m_list->currentText());
    lockEdit(true);
}

void FixedChoice::chooseOther()
{
    m_other->setChecked(true);
    // A text that came from a button or the list is cleared so the user types afresh; a text typed
    // earlier is kept.
    if (isFixedText(m_edit->text()))
        m_edit->clear();
    lockEdit(false);
    m_edit->deselect();
}

void FixedChoice::startOver()
{
    if (!m_design.startChoice) {
        chooseNothing();
        return;
    }
    // startChoice must be a valid index into the group's buttons.
    auto *button = m_buttons->buttons().at(*m_design.startChoice);
    if (button == m_listButton)
        chooseListed();
    else
        chooseFixed(*button);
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

bool FixedChoice::isFixedText(const QString &text) const
{
    for (const auto &fixed : m_design.fixed) {
        if (text == fixed.text)
            return true;
    }
    return m_design.listed && m_design.listed->entries.contains(text);
}

void FixedChoice::matchText(Empty emptyText)
{
    const auto text = m_edit->text();
    if (text.isEmpty()) {
        if (emptyText == Empty::StartOver)
            startOver();
        return;
    }
    for (auto *button : m_buttons->buttons()) {
        if (button != m_other && button != m_listButton && withoutMnemonic(button->text()) == text) {
            chooseFixed(*button);
            return;
        }
    }
    if (m_list) {
        // Only an exact, case-sensitive match selects a list entry; a text differing only in
        // letter case falls through to Other.
        if (const int entry = m_list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); entry >= 0) {
            m_list->setCurrentIndex(entry);
            chooseListed();
            return;
        }
    }
    // A text that matches no button or entry, such as "Feet (US survey)", checks Other and stays
    // in the unlocked edit.
    m_other->setChecked(true);
    lockEdit(false);
}

void FixedChoice::lockEdit(bool locked)
{
    // A locked edit keeps its text and is still stored; it only shows that
    // the text comes from a button or the list.
    m_edit->setEnabled(!locked);
    if (m_list) {
        const bool listChosen = m_listButton->isChecked();
        // With no button checked, as after chooseNothing, the list is disabled and emptied too.
        m_list->setEnabled(listChosen);
        if (!listChosen)
            m_list->setCurrentIndex(-1);
    }
}

} // namespace tarnwick
