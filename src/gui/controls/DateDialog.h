#pragma once

#include "values/DateText.h"

#include <QDialog>

class QBoxLayout;
class QCalendarWidget;
class QComboBox;
class QSpinBox;

namespace tarnwick {

// "New Date": a month list, a year box and a calendar in which the day is
// picked. The base of the date dialogs; on its own it gives a full date.
class TDateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDateDialog(QWidget *parent = nullptr);

    // The date text, read after OK.
    virtual QString GetDateText() const;
    // Opens on the date that `dateText` holds, if it holds one, instead of today.
    void openOn(const QString &dateText);

protected:
    // The day picked in the calendar.
    CalendarDate calendarDate() const;
    // Descendants add their boxes below the calendar.
    QBoxLayout *belowCalendar() const { return m_belowCalendar; }
    // Enables or disables the month list, the year box and the calendar.
    void setCalendarEnabled(bool enabled);
    // The parts of the date the dialog opens on; a full date has them all.
    virtual void showParts(DateParts) {}

private:
    void showMonth(int monthIndex);
    void showYear(int year);
    void followCalendar();

    QComboBox *m_month;
    QSpinBox *m_year;
    QCalendarWidget *m_calendar;
    QBoxLayout *m_belowCalendar;
};

} // namespace tarnwick
