/*
 * Single-page sheet of three line edits for the entity type's label, its definition and the
 * definition's source, each under a caption row with a mandatory mark.
 */
#include "FrmEntityType.h"

#include "sheets/MandatoryMark.h"

#include <QHBoxLayout>
#include <QLabel>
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
    // Each caption above its field, which gets the page's whole width for
    // a definition of some length.
    for (const auto &[name, caption] : fields) {
        auto *edit = designEdit(QLatin1String(name));
        auto *label = new QLabel(caption);
        // The buddy ties each caption to its own edit, as the captions sit in a separate row from
        // the fields.
        label->setBuddy(edit);
        auto *captionRow = new QHBoxLayout;
        // The mark comes first in the row; the stretch factor 1 lets the caption take the
        // remaining width.
        captionRow->addWidget(new MandatoryMark);
        captionRow->addWidget(label, 1);
        layout->addLayout(captionRow);
        layout->addWidget(edit);
    }
    // The stretch keeps the caption rows and fields together at the top of the page.
    layout->addStretch(1);
}

} // namespace tarnwick
