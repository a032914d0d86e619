#include "FrmEntityType.h"

#include "sheets/FieldRows.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnwick {

TFrmEntityType::TFrmEntityType(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Entity Type"));
    const std::pair<const char *, QString> fields[]{
        {"EdtEntityTypeLabel", tr("Entity Type Label")},
        {"EdtEntityTypeDefinition", tr("Entity Type Definition")},
        {"EdtEntityTypeDefinitionSource", tr("Entity Type Definition Source")},
    };
    auto *layout = new QVBoxLayout(addPage());
    auto *rows = new FieldRows;
    for (const auto &[name, caption] : fields)
        rows->addField(caption, designEdit(QLatin1String(name)), FieldRows::Mark::Shown);
    layout->addLayout(rows);
    layout->addStretch(1);
}

} // namespace tarnwick
