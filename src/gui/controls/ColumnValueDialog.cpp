#include "ColumnValueDialog.h"

#include "TimeDialog.h"
#include "TimePeriodDateDialogs.h"
#include "TimePeriodTimeDialog.h"
#include "ValueDialogs.h"
#include "sheets/FrmPopListEdt.h"

namespace tarnwick {

namespace {

template <class Dialog>
std::optional<QString> ask(QWidget *parent, QString (Dialog::*result)() const)
{
    Dialog dialog(parent);
    return runValueDialog(dialog, [&dialog, result] { return (dialog.*result)(); });
}

std::optional<QString> askListEntries(const QStringList &entries, const QString &cellText,
                                      QWidget *parent)
{
    TFrmPopListEdt dialog(parent, cellText, entries);
    return runValueDialog(dialog, [&dialog] { return dialog.EnteredText(); });
}

} // namespace

std::optional<QString> askColumnValue(const T_Column &column, const QString &cellText,
                                      QWidget *parent)
{
    switch (column.colType) {
    case ctList:
        return askListEntries(column.PickList, cellText, parent);
    case ctDate:
        return ask<TStupidDateDlg>(parent, &TDateDialog::GetDateText);
    case ctUnknownDate:
        return ask<TTimePeriodStupidDateDlg>(parent, &TDateDialog::GetDateText);
    case ctPresentDate:
        return ask<TTimePeriodStupidPresentDateDlg>(parent, &TDateDialog::GetDateText);
    case ctTime:
        return ask<TTimeDialog>(parent, &TTimeDialog::GetTimeText);
    case ctUnknownTime:
        return ask<TTimePeriodTimeDialog>(parent, &TTimeDialog::GetTimeText);
    case ctLat:
        return askCoordinate(LatLongKind::Latitude, parent);
    case ctLong:
        return askCoordinate(LatLongKind::Longitude, parent);
    case ctEnum:
    case ctMasked:
        break;
    }
    return std::nullopt;
}

} // namespace tarnwick
