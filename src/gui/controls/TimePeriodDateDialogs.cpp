/*
 * Builds two date dialogs for time periods on top of the Month/Day date dialog. One adds an
 * "Unknown" box; the other adds a Date/Unknown/Present radio row whose ids are DateChoice values.
 * Either control disables the calendar and the part boxes when the choice is not a date. Each
 * GetDateText passes the choice, the calendar date and the parts to timePeriodDateText.
 */
#include "TimePeriodDateDialogs.h"

#include "DialogParts.h"
#include "common/TextConversion.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace tarnwick {

TTimePeriodStupidDateDlg::TTimePeriodStupidDateDlg(QWidget *parent)
    : TStupidDateDlg(parent)
    , m_unknown(createUnknownBox(this, [this](bool enabled) { setDateEnabled(enabled); }))
{
    belowCalendar()->addWidget(m_unknown);
}

QString TTimePeriodStupidDateDlg::GetDateText() const
{
    // The calendar date and the parts are passed even for Unknown, and timePeriodDateText decides
    // what to use.
    const DateChoice choice = m_unknown->isChecked() ? DateChoice::Unknown : DateChoice::Date;
    return fromMetaText(timePeriodDateText(choice, calendarDate(), dateParts()));
}

TTimePeriodStupidPresentDateDlg::TTimePeriodStupidPresentDateDlg(QWidget *parent)
    : TStupidDateDlg(parent)
    , m_choice(new QButtonGroup(this))
{
    struct Choice {
        DateChoice choice;
        const char *objectName;
        const char *caption;
    };
    // Each id is the DateChoice value, which GetDateText reads back with checkedId.
    static constexpr Choice Choices[]{
        {DateChoice::Date, "RBtnDate", "Date"},
        {DateChoice::Unknown, "RBtnUnknown", "Unknown"},
        {DateChoice::Present, "RBtnPresent", "Present"},
    };
    auto *row = new QHBoxLayout;
    for (const Choice &choice : Choices) {
        auto *button = new QRadioButton(QString::fromLatin1(choice.caption), this);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        m_choice->addButton(button, static_cast<int>(choice.choice));
        row->addWidget(button);
    }
    row->addStretch();
    belowCalendar()->addLayout(row);
    // Date is checked before the connect, so nothing is disabled at construction; the calendar
    // starts enabled.
    m_choice->button(static_cast<int>(DateChoice::Date))->setChecked(true);
    connect(m_choice, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            setDateEnabled(static_cast<DateChoice>(id) == DateChoice::Date);
    });
}

QString TTimePeriodStupidPresentDateDlg::GetDateText() const
{
    // The constructor checks Date, and a group with one button checked keeps one checked, so
    // checkedId maps to a DateChoice.
    const auto choice = static_cast<DateChoice>(m_choice->checkedId());
    return fromMetaText(timePeriodDateText(choice, calendarDate(), dateParts()));
}

} // namespace tarnwick
