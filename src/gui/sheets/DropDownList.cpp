/*
 * Creates the combo box bound to its name on the sheet, fills it with the entries, clears its
 * current entry and attaches the hint.
 */
#include "DropDownList.h"

#include "FrmPropertiesPages.h"
#include "Hint.h"

#include <QComboBox>

namespace tarnwick {

QComboBox *designDropDownList(TFrmPropertiesPages &sheet, const QString &name, const QStringList &entries,
                              const QString &hint)
{
    auto *list = sheet.designControl<QComboBox>(name);
    list->addItems(entries);
    // Index -1 leaves no entry current and the shown text empty.
    list->setCurrentIndex(-1);
    setHint(*list, hint);
    return list;
}

} // namespace tarnwick
