/*
 * Builds the local system sheets: two pages, each holding a memo bound to a fixed control name,
 * with titles given by the caller, so the local planar sheet shares the same controls under its
 * own titles.
 */
#include "FrmLocalHorizontal.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarnwick {

TFrmLocalHorizontal::TFrmLocalHorizontal(SheetHost &host)
    : TFrmLocalHorizontal(host, tr("Local"), tr("Local Description"), tr("Local Georeference Information"))
{
}

TFrmLocalHorizontal::TFrmLocalHorizontal(SheetHost &host, const QString &caption, const QString &descriptionTitle,
                                         const QString &georeferenceTitle)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(caption);
    // The description page is added first, so it has index 0 and the georeference page has index
    // 1.
    addPage(descriptionTitle, designMemo(QStringLiteral("MemLocalDescription")));
    addPage(georeferenceTitle, designMemo(QStringLiteral("MemLocalGeoreference")));
}

TFrmLocalPlanar::TFrmLocalPlanar(SheetHost &host)
    : TFrmLocalHorizontal(host, tr("Local Planar"), tr("Description"), tr("Georeference Information"))
{
    // The planar sheet opens on the georeference.
    pages().setCurrentIndex(1);
}

} // namespace tarnwick
