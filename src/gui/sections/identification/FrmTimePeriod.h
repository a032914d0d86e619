#pragma once

#include "controls/ColumnTypes.h"
#include "sheets/FrmPropertiesPages.h"

#include <QPointer>

class QGroupBox;
class QRadioButton;

namespace tarnwick {

class TControlGrid;

// What tells the time period sheets apart. The time period of the content
// has a currentness reference and dates that may be unknown or present; a
// period in which data is available has neither.
struct TimePeriodDesign {
    const char *caption;
    const char *pageTitle;
    bool currentnessPage;
    T_ColumnType startDate;
    T_ColumnType endDate;
    T_ColumnType time;
    // Hints of the grids, of the "Clear Cell" buttons, and of New, Remove
    // and Clear under the list of dates.
    const char *gridHint;
    const char *clearCellHint;
    const char *newHint;
    const char *removeHint;
    const char *clearHint;
};

// The time period of the data set's content.
extern const TimePeriodDesign timePeriodOfContent;

// A time period as a single date, a range or several dates, and the
// reference its currentness is measured against.
class TFrmTimePeriod : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmTimePeriod(SheetHost &host, const TimePeriodDesign &design = timePeriodOfContent);

protected:
    // The single date and the range ends are one record each, shown in the
    // one data row of their grid; a stored range or list selects its
    // alternative.
    void LoadGrid(QTableWidget &grid) override;
    void SaveGrid(QTableWidget &grid) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Alternative { Single, Range, Multiple };
    QWidget *createAlternativesPage(const TimePeriodDesign &design);
    QWidget *createCurrentnessPage();
    // Shows the chosen alternative and empties the others, so that only one
    // is ever stored.
    void showAlternative(Alternative alternative);
    void currentnessChosen(QRadioButton &button);
    void currentnessTextChanged(const QString &text);
    void clearRangeCell();

    TControlGrid *m_multiple;
    TControlGrid *m_single;
    TControlGrid *m_rangeEnd;
    TControlGrid *m_rangeStart;
    QPointer<TControlGrid> m_lastRangeGrid;
    QGroupBox *m_singleGroup = nullptr;
    QGroupBox *m_rangeGroup = nullptr;
    QGroupBox *m_multipleGroup = nullptr;
    QRadioButton *m_singleButton = nullptr;
    QRadioButton *m_rangeButton = nullptr;
    QRadioButton *m_multipleButton = nullptr;
    QLineEdit *m_currentness = nullptr;
    QList<QRadioButton *> m_currentnessButtons;
    QRadioButton *m_otherCurrentness = nullptr;
};

} // namespace tarnwick
