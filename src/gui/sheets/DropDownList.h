#pragma once

#include <QStringList>

class QComboBox;

namespace tarnwick {

class TFrmPropertiesPages;

// A drop-down list bound to the item of its name: the user picks one of the
// entries and types nothing. It starts with no entry chosen, so that an
// item nobody chose stays empty.
QComboBox *designDropDownList(TFrmPropertiesPages &sheet, const QString &name, const QStringList &entries,
                              const QString &hint);

} // namespace tarnwick
