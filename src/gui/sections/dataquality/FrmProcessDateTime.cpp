/*
 * Builds the process date and time sheet: one page with a date group and a time group, each a
 * read-only edit filled by a "new" button and emptied by a "clear" button. The date group adds
 * three radio buttons. Choosing Unknown or Not Complete writes that word into the date edit and
 * disables its buttons, while choosing Date removes such a word. After loading, the stored date
 * text picks the matching button. kindButtons is the one table tying each radio button to its
 * DateKind, read both when a click is handled and when a kind is shown.
 */
#include "FrmProcessDateTime.h"

#include "controls/TimeDialog.h"
#include "sheets/NamedRadioButton.h"
#include "sheets/ObjectSpeedButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnwick {

namespace {

// The standard's words for a date that is not known or not reached yet.
const QString unknownDate = QStringLiteral("Unknown");
const QString notCompleteDate = QStringLiteral("Not complete");

// The edit gets stretch 1, so it widens with the sheet while both buttons keep their size.
QHBoxLayout *fieldWithButtons(QLineEdit &field, TObjectSpeedButton &fill, TObjectSpeedButton &clear)
{
    auto *row = new QHBoxLayout;
    row->addWidget(&field, 1);
    row->addWidget(&fill);
    row->addWidget(&clear);
    return row;
}

} // namespace

TFrmProcessDateTime::TFrmProcessDateTime(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Process Date and Time"));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(datePart());
    layout->addWidget(timePart());
    addPage(tr("General"), page);
}

QWidget *TFrmProcessDateTime::datePart()
{
    auto *group = new QGroupBox(tr("Date"));
    m_dateButton = namedRadioButton("RadioButtonDate", tr("Date"));
    m_unknownButton = namedRadioButton("RadioButtonUnknown", tr("Unknown"));
    m_notCompleteButton = namedRadioButton("RadioButtonNotComplete", tr("Not Complete"));
    m_date = designEdit(QStringLiteral("EdtProcessDate"), tr("Enter Date from Right Button"));
    // The edit is read-only, so the date comes only from New Date, Clear Date or a radio button's
    // word.
    m_date->setReadOnly(true);
    m_newDate = createObjectSpeedButton(*m_date, QStringLiteral("ObjectSpeedButton1"), tr("New Date"), tr("New Date"));
    m_clearDate =
        createObjectSpeedButton(*m_date, QStringLiteral("ObjectSpeedButton2"), tr("Clear Date"), tr("Clear Date"));

    auto *kinds = new QHBoxLayout;
    for (auto *button : {m_dateButton, m_unknownButton, m_notCompleteButton})
        kinds->addWidget(button);
    kinds->addStretch(1);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(kinds);
    layout->addLayout(fieldWithButtons(*m_date, *m_newDate, *m_clearDate));

    // Date is the kind shown until a loaded value says otherwise.
    m_dateButton->setChecked(true);
    connect(m_newDate, &TObjectSpeedButton::clicked, m_newDate, &TObjectSpeedButton::enterDate);
    connect(m_clearDate, &TObjectSpeedButton::clicked, m_clearDate, &TObjectSpeedButton::enterValue);
    // clicked is emitted on the user's click, not on setChecked, so showDateKind checking a button
    // does not come back through dateKindClicked.
    for (const auto &[button, kind] : kindButtons())
        connect(button, &QRadioButton::clicked, this, [this, kind] { dateKindClicked(kind); });
    return group;
}

QWidget *TFrmProcessDateTime::timePart()
{
    auto *group = new QGroupBox(tr("Time"));
    m_time = designEdit(QStringLiteral("EdtProcessTime"), tr("Enter Time from Right Button"));
    m_time->setReadOnly(true);
    auto *newTime =
        createObjectSpeedButton(*m_time, QStringLiteral("ObjectSpeedButton3"), tr("New Time"), tr("New Time"));
    auto *clearTime =
        createObjectSpeedButton(*m_time, QStringLiteral("ObjectSpeedButton4"), tr("Clear Time"), tr("Clear Time"));
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(fieldWithButtons(*m_time, *newTime, *clearTime));

    // The dialog is made on the stack at each click, with the button as its parent. The lambda
    // given to enterFrom captures it by reference, so that lambda is valid only while this handler
    // runs.
    connect(newTime, &TObjectSpeedButton::clicked, newTime, [newTime] {
        TTimeDialog dialog(newTime);
        newTime->enterFrom(dialog, [&dialog] { return dialog.GetTimeText(); });
    });
    connect(clearTime, &TObjectSpeedButton::clicked, clearTime, &TObjectSpeedButton::enterValue);
    return group;
}

// The order is Date, Unknown, NotComplete. The pointers are null until datePart has run, so this
// is only called after it.
std::array<std::pair<QRadioButton *, TFrmProcessDateTime::DateKind>, 3> TFrmProcessDateTime::kindButtons() const
{
    return {{{m_dateButton, DateKind::Date},
             {m_unknownButton, DateKind::Unknown},
             {m_notCompleteButton, DateKind::NotComplete}}};
}

// Both sides are lower-cased, so a stored "UNKNOWN" or "not complete" selects its button. Any
// other text, empty included, selects Date, and the text itself is left unchanged.
void TFrmProcessDateTime::afterLoadingControls()
{
    const QString date = m_date->text().toLower();
    const DateKind kind = date == unknownDate.toLower()       ? DateKind::Unknown
                        : date == notCompleteDate.toLower() ? DateKind::NotComplete
                                                            : DateKind::Date;
    showDateKind(kind);
}

void TFrmProcessDateTime::dateKindClicked(DateKind kind)
{
    switch (kind) {
    case DateKind::Unknown:
        m_date->setText(unknownDate);
        break;
    case DateKind::NotComplete:
        m_date->setText(notCompleteDate);
        break;
    case DateKind::Date: {
        // A word is no date: the user is about to pick one.
        const QString date = m_date->text().toLower();
        // Example: with "Unknown" in the edit, clicking Date empties it; with a picked date in the
        // edit, clicking Date keeps that date.
        if (date == unknownDate.toLower() || date == notCompleteDate.toLower())
            m_date->clear();
        break;
    }
    }
    showDateKind(kind);
}

// Only the matching button is checked here; the other radio buttons share the group box as parent,
// so Qt's auto-exclusivity unchecks them.
void TFrmProcessDateTime::showDateKind(DateKind kind)
{
    for (const auto &[button, shown] : kindButtons()) {
        if (shown == kind)
            button->setChecked(true);
    }
    // New Date and Clear Date work only for the Date kind, so a stored word stays until Date is
    // chosen.
    m_newDate->setEnabled(kind == DateKind::Date);
    m_clearDate->setEnabled(kind == DateKind::Date);
}

} // namespace tarnwick
