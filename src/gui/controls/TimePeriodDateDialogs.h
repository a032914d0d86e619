#pragma once

#include "StupidDateDlg.h"

class QButtonGroup;
class QCheckBox;

namespace tarnwick {

// The date of a time period may be unknown: "New Date" with an "Unknown" box
// that sets the calendar aside.
class TTimePeriodStupidDateDlg : public TStupidDateDlg {
    Q_OBJECT

public:
    explicit TTimePeriodStupidDateDlg(QWidget *parent = nullptr);

    QString GetDateText() const override;

private:
    QCheckBox *m_unknown;
};

// The end of a time period may also be the present: "New Date" with the
// choices "Date", "Unknown" and "Present".
class TTimePeriodStupidPresentDateDlg : public TStupidDateDlg {
    Q_OBJECT

public:
    explicit TTimePeriodStupidPresentDateDlg(QWidget *parent = nullptr);

    QString GetDateText() const override;

private:
    QButtonGroup *m_choice;
};

} // namespace tarnwick
