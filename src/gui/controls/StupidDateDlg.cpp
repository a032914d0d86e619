/*
 * Adds "Month" and "Day" boxes below the base date dialog's calendar, so a date may leave out its
 * day or its month. Both boxes start checked, which gives a full date. GetDateText combines the
 * calendar's date with the boxes' states into a partial date. showParts sets the boxes from stored
 * parts, and setDateEnabled disables the calendar and the boxes together.
 */
#include "StupidDateDlg.h"

#include "common/TextConversion.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace tarnwick {

TStupidDateDlg::TStupidDateDlg(QWidget *parent)
    : TDateDialog(parent)
    , m_month(new QCheckBox(QStringLiteral("Month"), this))
    , m_day(new QCheckBox(QStringLiteral("Day"), this))
{
    m_month->setObjectName(QStringLiteral("ChkMonth"));
    // Checked is the default for both, so an untouched dialog returns a complete date.
    m_month->setChecked(true);
    m_day->setObjectName(QStringLiteral("ChkDay"));
    m_day->setChecked(true);

    auto *parts = new QHBoxLayout;
    parts->addWidget(m_month);
    parts->addWidget(m_day);
    parts->addStretch();
    // The row goes into the layout the base class keeps below the calendar, where derived dialogs
    // also add their own controls.
    belowCalendar()->addLayout(parts);
}

QString TStupidDateDlg::GetDateText() const
{
    // partialDateText receives both the date and the parts. The date text keeps only the parts
    // whose boxes are checked.
    return fromMetaText(partialDateText(calendarDate(), dateParts()));
}

DateParts TStupidDateDlg::dateParts() const
{
    return {.Month = m_month->isChecked(), .Day = m_day->isChecked()};
}

void TStupidDateDlg::showParts(DateParts parts)
{
    m_month->setChecked(parts.Month);
    m_day->setChecked(parts.Day);
}

// Derived dialogs call this when "Unknown" or "Present" is chosen, so the parts stay disabled
// together with the calendar.
void TStupidDateDlg::setDateEnabled(bool enabled)
{
    setCalendarEnabled(enabled);
    m_month->setEnabled(enabled);
    m_day->setEnabled(enabled);
}

} // namespace tarnwick
