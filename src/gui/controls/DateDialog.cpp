#include "DateDialog.h"

#include "DialogParts.h"
#include "common/TextConversion.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// The month names as the dialog has always listed them.
const QStringList MonthNames{
    QStringLiteral("January"), QStringLiteral("Februrary"), QStringLiteral("March"),
    QStringLiteral("April"),   QStringLiteral("May"),       QStringLiteral("June"),
    QStringLiteral("July"),    QStringLiteral("August"),    QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"),  QStringLiteral("December"),
};

// The standard's dates have a four-digit year and no era, so the calendar
// starts with the year 1.
const QDate FirstDate(1, 1, 1);

// The same day in another month or year, or its last day when it is shorter.
QDate sameDayIn(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.addDays(std::min(day, first.daysInMonth()) - 1) : QDate();
}

} // namespace

TDateDialog::TDateDialog(QWidget *parent)
    : QDialog(parent)
    , m_month(new QComboBox(this))
    , m_year(new QSpinBox(this))
    , m_calendar(new QCalendarWidget(this))
    , m_belowCalendar(new QVBoxLayout)
{
    setWindowTitle(QStringLiteral("New Date"));

    m_month->setObjectName(QStringLiteral("CmbMonth"));
    m_month->addItems(MonthNames);
    m_year->setObjectName(QStringLiteral("SpinYear"));
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    // Named for screen readers: the dialog shows no captions of its own.
    m_month->setAccessibleName(QStringLiteral("Month"));
    m_year->setAccessibleName(QStringLiteral("Year"));
    m_calendar->setAccessibleName(QStringLiteral("Day"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setMinimumDate(FirstDate);
    // The month list and the year box above the calendar page through it.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_year->setRange(m_calendar->minimumDate().year(), m_calendar->maximumDate().year());

    auto *monthAndYear = new QHBoxLayout;
    monthAndYear->addWidget(m_month, 1);
    monthAndYear->addWidget(m_year);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(monthAndYear);
    layout->addWidget(m_calendar);
    layout->addLayout(m_belowCalendar);
    layout->addWidget(createOkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    followCalendar();
    connect(m_month, &QComboBox::activated, this, &TDateDialog::showMonth);
    connect(m_year, &QSpinBox::valueChanged, this, &TDateDialog::showYear);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &TDateDialog::followCalendar);
}

QString TDateDialog::GetDateText() const
{
    return fromMetaText(fullDateText(calendarDate()));
}

void TDateDialog::openOn(const QString &dateText)
{
    const auto shown = readDateText(toMetaText(dateText));
    if (!shown)
        return;
    m_calendar->setSelectedDate(QDate(shown->Date.Year, shown->Date.Month, shown->Date.Day));
    showParts(shown->Parts);
}

CalendarDate TDateDialog::calendarDate() const
{
    const QDate date = m_calendar->selectedDate();
    return {date.year(), date.month(), date.day()};
}

void TDateDialog::setCalendarEnabled(bool enabled)
{
    m_month->setEnabled(enabled);
    m_year->setEnabled(enabled);
    m_calendar->setEnabled(enabled);
}

void TDateDialog::showMonth(int monthIndex)
{
    const QDate date = m_calendar->selectedDate();
    m_calendar->setSelectedDate(sameDayIn(date.year(), monthIndex + 1, date.day()));
}

void TDateDialog::showYear(int year)
{
    const QDate date = m_calendar->selectedDate();
    m_calendar->setSelectedDate(sameDayIn(year, date.month(), date.day()));
}

// Moving through the calendar with the keys may change its month or year;
// the list and the box keep showing where the calendar is.
void TDateDialog::followCalendar()
{
    const QDate date = m_calendar->selectedDate();
    const QSignalBlocker monthBlocker(m_month);
    const QSignalBlocker yearBlocker(m_year);
    m_month->setCurrentIndex(date.month() - 1);
    m_year->setValue(date.year());
}

} // namespace tarnwick
