#pragma once

#include "TimeDialog.h"

class QCheckBox;

namespace tarnwick {

// The time of a time period may be unknown: "New Time" with an "Unknown" box.
class TTimePeriodTimeDialog : public TTimeDialog {
    Q_OBJECT

public:
    explicit TTimePeriodTimeDialog(QWidget *parent = nullptr);

protected:
    QString computeTimeText() const override;

private:
    QCheckBox *m_unknown;
};

} // namespace tarnwick
