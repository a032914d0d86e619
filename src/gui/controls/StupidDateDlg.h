#pragma once

#include "DateDialog.h"

class QCheckBox;

namespace tarnwick {

// "New Date" with the boxes "Month" and "Day": the standard lets a date
// leave out its day, or its month and day.
class TStupidDateDlg : public TDateDialog {
    Q_OBJECT

public:
    explicit TStupidDateDlg(QWidget *parent = nullptr);

    QString GetDateText() const override;

protected:
    DateParts dateParts() const;
    void showParts(DateParts parts) override;
    // Enables or disables the calendar controls and the "Month" and "Day" boxes.
    void setDateEnabled(bool enabled);

private:
    QCheckBox *m_month;
    QCheckBox *m_day;
};

} // namespace tarnwick
