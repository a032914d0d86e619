#pragma once

#include "values/TimeText.h"

#include <QDialog>

class QBoxLayout;
class QButtonGroup;
class QComboBox;

namespace tarnwick {

class NormalizingMaskEdit;

// "New Time": a time of day as hh:mm:ss.ss, of one of the standard's kinds
// (local, local with a differential from universal time, or universal).
class TTimeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TTimeDialog(QWidget *parent = nullptr);

    // The time text, computed when the dialog closed with OK.
    QString GetTimeText() const { return m_timeText; }
    // The caption of the selected kind of time.
    QString GetTimeKind() const;

    void accept() override;

protected:
    virtual QString computeTimeText() const;
    // Descendants add their boxes below the kinds of time.
    QBoxLayout *belowKinds() const { return m_belowKinds; }
    // Enables or disables the fields, the sign list and the kinds of time.
    void setTimeEnabled(bool enabled);

private:
    TimeKind kind() const;
    void kindSelected(TimeKind kind);
    void enableDifferential();

    NormalizingMaskEdit *m_time;
    QComboBox *m_sign;
    NormalizingMaskEdit *m_differential;
    QButtonGroup *m_kinds;
    QBoxLayout *m_belowKinds;
    QString m_timeText;
};

} // namespace tarnwick
