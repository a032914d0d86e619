#pragma once

#include "sheets/FrmPropertiesPages.h"

#include <QPointer>

class QGroupBox;
class QRadioButton;

namespace tarnwick {

class TControlGrid;

// A time period as a single date, a range or several dates, and the
// reference its currentness is measured against.
class TFrmTimePeriod : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmTimePeriod(SheetHost &host);

protected:
    // The single date and the range ends are one record each, shown in the
    // one data row of their grid; a stored range or list selects its
    // alternative.
    void LoadGrid(QTableWidget &grid) override;
    void SaveGrid(QTableWidget &grid) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Alternative { Single, Range, Multiple };
    QWidget *createAlternativesPage();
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
