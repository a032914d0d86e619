/*
 * Maps each column type to the dialog that yields its cell text and runs that dialog through
 * runValueDialog with a reader for its result. The date dialogs and the list editor get the cell's
 * current text first; the time and coordinate dialogs start without it. Enum and masked columns
 * have no dialog and answer nothing.
 */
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
    // The reader calls the result getter through a member pointer, so one template serves each
    // time dialog, with the getter named at the call site.
    return runValueDialog(dialog, [&dialog, result] { return (dialog.*result)(); });
}

template <class Dialog>
std::optional<QString> askDate(const QString &cellText, QWidget *parent)
{
    Dialog dialog(parent);
    dialog.openOn(cellText);
    return runValueDialog(dialog, [&dialog] { return dialog.GetDateText(); });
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
        // The column's pick list becomes the offered entries, and the cell's text goes to the list
        // editor.
        return askListEntries(column.PickList, cellText, parent);
    case ctDate:
        return askDate<TStupidDateDlg>(cellText, parent);
    case ctUnknownDate:
        return askDate<TTimePeriodStupidDateDlg>(cellText, parent);
    case ctPresentDate:
        return askDate<TTimePeriodStupidPresentDateDlg>(cellText, parent);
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
