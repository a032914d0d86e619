#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tarnwick {

class TFrmPropertiesPages;
class TObjectSpeedButton;

// The publication date and time of a citation. Both fields are read-only:
// a date comes from "New Date", a time from "New Time", and the radio
// buttons and "Unpublished material" put the standard's words "Unknown"
// and "Unpublished material" in their place. A time is only known when the
// date is.
class PublicationDate : public QWidget {
    Q_OBJECT

public:
    explicit PublicationDate(TFrmPropertiesPages &sheet);

private:
    // Each step is one of the rules by which the fields follow each other.
    void dateUnknownSelected();
    void dateKnownSelected();
    void timeUnknownSelected();
    void timeKnownSelected();
    void unpublishedToggled(bool unpublished);
    void dateTextChanged(const QString &text);
    void timeTextChanged(const QString &text);

    void enableDateInput(bool enabled);
    void enableTimeInput(bool enabled);
    void enableTimeChoice(bool enabled);
    // A change made by a rule, not by the user.
    void setUnpublishedQuietly(bool unpublished);
    QString dateText() const;

    QLineEdit *m_date;
    QLineEdit *m_time;
    QLineEdit *m_timeType;
    TObjectSpeedButton *m_newDate;
    TObjectSpeedButton *m_removeDate;
    TObjectSpeedButton *m_newTime;
    TObjectSpeedButton *m_removeTime;
    QRadioButton *m_dateKnown;
    QRadioButton *m_dateUnknown;
    QRadioButton *m_timeKnown;
    QRadioButton *m_timeUnknown;
    QCheckBox *m_unpublished;
    // Set while a rule selects a date button rather than the user.
    bool m_dateSelectedByRule = false;
};

} // namespace tarnwick
