#include "SelectionsOrOther.h"

#include "FrmPropertiesPages.h"
#include "Hint.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnwick {

SelectionsOrOther::SelectionsOrOther(TFrmPropertiesPages &sheet, const QString &boundEditName,
                                     const QStringList &entries)
{
    m_bound = sheet.designEdit(boundEditName, QString(), this);
    m_bound->hide();
    m_selectionsButton = new QRadioButton(tr("Selections"));
    m_selectionsButton->setObjectName(QStringLiteral("RBtnEnumerated"));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("CmboEnumerated"));
    m_list->addItems(entries);
    m_list->setCurrentIndex(-1);
    setHint(*m_list, tr("Pick Value from the List"));
    m_otherButton = new QRadioButton(tr("Other"));
    m_otherButton->setObjectName(QStringLiteral("RBtnOther"));
    m_other = new QLineEdit;
    m_other->setObjectName(boundEditName + QStringLiteral("Display"));
    setHint(*m_other, tr("Enter Text"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selectionsButton, 0, 0);
    layout->addWidget(m_list, 0, 1);
    layout->addWidget(m_otherButton, 1, 0);
    layout->addWidget(m_other, 1, 1);
    layout->setColumnStretch(1, 1);

    m_selectionsButton->setChecked(true);
    showOther(false);
    connect(m_selectionsButton, &QRadioButton::clicked, this, &SelectionsOrOther::selectionsClicked);
    connect(m_otherButton, &QRadioButton::clicked, this, &SelectionsOrOther::otherClicked);
    // Only the user's own pick or typing is copied: a list that loses its
    // choice while the sheet loads must not empty the stored value.
    connect(m_list, &QComboBox::activated, this, [this] { m_bound->setText(m_list->currentText()); });
    connect(m_other, &QLineEdit::textEdited, m_bound, &QLineEdit::setText);
}

void SelectionsOrOther::showLoadedValue()
{
    const QString value = m_bound->text();
    const int entry = m_list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const bool other = !value.isEmpty() && entry < 0;
    m_list->setCurrentIndex(other ? -1 : entry);
    m_other->setText(other ? value : QString());
    (other ? m_otherButton : m_selectionsButton)->setChecked(true);
    showOther(other);
}

void SelectionsOrOther::selectionsClicked()
{
    m_other->clear();
    showOther(false);
    m_bound->setText(m_list->currentText());
}

void SelectionsOrOther::otherClicked()
{
    m_list->setCurrentIndex(-1);
    m_other->setText(m_bound->text());
    showOther(true);
}

void SelectionsOrOther::showOther(bool other)
{
    m_list->setEnabled(!other);
    m_other->setEnabled(other);
}

} // namespace tarnwick
