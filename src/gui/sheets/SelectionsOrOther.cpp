/*
 * Builds a two-way choice: one radio button over a combo box, another over a line edit, plus the
 * sheet's hidden bound edit that carries the value in and out. The sheet's controlsLoaded signal
 * runs showLoadedValue, which picks the button from the loaded text, and savingControls runs
 * storeChosenValue, which writes back the chosen side. Choosing a button through whenChosen runs
 * selectionsChosen or otherChosen, which enable one side and clear or seed the other.
 */
#include "SelectionsOrOther.h"

#include "FrmPropertiesPages.h"
#include "Hint.h"
#include "InputNames.h"
#include "ObjectRadioButton.h"
#include "WhenChosen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnwick {

SelectionsOrOther::SelectionsOrOther(TFrmPropertiesPages &sheet, const QString &boundName,
                                     const QStringList &entries)
{
    m_selections = new QRadioButton(tr("Selections"));
    m_selections->setObjectName(QStringLiteral("RBtnEnumerated"));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("CmboEnumerated"));
    m_list->addItems(entries);
    // No entry is preselected, so an empty stored value shows a blank list rather than the first
    // word.
    m_list->setCurrentIndex(-1);
    setHint(*m_list, tr("Pick Value from the List"));
    m_other = new TObjectRadioButton(tr("Other"));
    m_other->setObjectName(QStringLiteral("RBtnOther"));
    m_typed = new QLineEdit;
    m_typed->setObjectName(boundName + QStringLiteral("Display"));
    setHint(*m_typed, tr("Enter Text"));
    nameAfter(*m_list, *m_selections);
    nameAfter(*m_typed, *m_other);
    // The user never types into this edit; it only carries the value between the sheet and the
    // visible parts.
    m_bound = sheet.designControl<QLineEdit>(boundName, this);
    m_bound->hide();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list and the edit box stand indented under their buttons.
    layout->setColumnMinimumWidth(0, 16);
    layout->addWidget(m_selections, 0, 0, 1, 2);
    layout->addWidget(m_list, 1, 1);
    layout->addWidget(m_other, 2, 0, 1, 2);
    layout->addWidget(m_typed, 3, 1);
    layout->setColumnStretch(1, 1);

    whenChosen(*m_selections, this, [this] { selectionsChosen(); });
    whenChosen(*m_other, this, [this] { otherChosen(); });
    connect(&sheet, &TFrmPropertiesPages::controlsLoaded, this, &SelectionsOrOther::showLoadedValue);
    connect(&sheet, &TFrmPropertiesPages::savingControls, this, &SelectionsOrOther::storeChosenValue);
}

void SelectionsOrOther::showLoadedValue()
{
    const QString stored = m_bound->text();
    const int entry = m_list->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty value also opens under Selections, where findText's -1 leaves the list blank; a
    // listed word selects its own entry.
    if (stored.isEmpty() || entry >= 0) {
        m_selections->setChecked(true);
        m_list->setCurrentIndex(entry);
        return;
    }
    // Set before the button is chosen, whose rule keeps what the box holds.
    m_typed->setText(stored);
    m_typed->setCursorPosition(0);
    m_other->setChecked(true);
}

void SelectionsOrOther::storeChosenValue()
{
    m_bound->setText(m_selections->isChecked() ? m_list->currentText() : m_typed->text());
}

void SelectionsOrOther::selectionsChosen()
{
    m_typed->clear();
    m_typed->setEnabled(false);
    m_list->setEnabled(true);
    // Focus moves only while the list is shown, so a button chosen before the sheet is visible
    // does not take the focus.
    if (m_list->isVisible())
        m_list->setFocus();
}

void SelectionsOrOther::otherChosen()
{
    // The user's own text often starts from the word chosen in the list.
    if (m_typed->text().isEmpty())
        m_typed->setText(m_list->currentText());
    m_list->setCurrentIndex(-1);
    m_list->setEnabled(false);
    m_typed->setEnabled(true);
    if (m_typed->isVisible())
        m_typed->setFocus();
}

} // namespace tarnwick
