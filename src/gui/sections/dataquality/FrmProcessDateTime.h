#pragma once

#include "sheets/FrmPropertiesPages.h"

#include <array>
#include <utility>

class QRadioButton;

namespace tarnwick {

class TObjectSpeedButton;

// When a process step was done. The date comes from "New Date", or is one
// of the standard's words "Unknown" and "Not complete"; the time comes from
// "New Time". Neither is typed.
class TFrmProcessDateTime : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmProcessDateTime(SheetHost &host);

protected:
    // The stored date chooses its button; its text stays as stored.
    void afterLoadingControls() override;

private:
    enum class DateKind { Date, Unknown, NotComplete };
    QWidget *datePart();
    QWidget *timePart();
    std::array<std::pair<QRadioButton *, DateKind>, 3> kindButtons() const;
    // The user's choice of a kind of date, which writes or clears the date.
    void dateKindClicked(DateKind kind);
    void showDateKind(DateKind kind);

    QLineEdit *m_date = nullptr;
    QLineEdit *m_time = nullptr;
    TObjectSpeedButton *m_newDate = nullptr;
    TObjectSpeedButton *m_clearDate = nullptr;
    QRadioButton *m_dateButton = nullptr;
    QRadioButton *m_unknownButton = nullptr;
    QRadioButton *m_notCompleteButton = nullptr;
};

} // namespace tarnwick
