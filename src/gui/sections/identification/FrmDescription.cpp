/*
 * Three-page sheet of memos for the abstract, purpose and supplemental information, the last of
 * which is an OptionalMemo.
 */
#include "FrmDescription.h"

#include "sheets/OptionalMemo.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarnwick {

TFrmDescription::TFrmDescription(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Description"));
    addPage(tr("Abstract"), designMemo(QStringLiteral("MemAbstract")));
    addPage(tr("Purpose"), designMemo(QStringLiteral("MemPurpose")));
    addPage(tr("Supplemental"), new OptionalMemo(*this, QStringLiteral("MemSupplemental"), MemoFocus::Keep));
    // Opens on the second page, Purpose, as tab indexes count from zero.
    pages().setCurrentIndex(1);
}

} // namespace tarnwick
