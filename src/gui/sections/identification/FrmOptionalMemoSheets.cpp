/*
 * Two single-page sheets, one for the data set credit and one for the native environment, each
 * holding one optional memo bound to its design name.
 */
#include "FrmOptionalMemoSheets.h"

#include "sheets/OptionalMemo.h"

namespace tarnwick {

TFrmDataSetCredit::TFrmDataSetCredit(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Data Set Credit"));
    addPage(tr("General"), new OptionalMemo(*this, QStringLiteral("MemSetCredit"), MemoFocus::TakeWhenEnabled));
}

TFrmNative::TFrmNative(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Native Data Set Environment"));
    addPage(tr("General"), new OptionalMemo(*this, QStringLiteral("MemNative"), MemoFocus::TakeWhenEnabled));
}

} // namespace tarnwick
