/*
 * Builds the type of source media sheet: one page holding a SelectionsOrOther on
 * EdtTypeSourceMedia that offers twenty media names or a text of the user's own. Once the controls
 * are loaded, afterLoadingControls has that control show the loaded value.
 */
#include "FrmTypeSourceMedia.h"

#include "sheets/SelectionsOrOther.h"

namespace tarnwick {

TFrmTypeSourceMedia::TFrmTypeSourceMedia(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Type of Source Media"));
    m_media = new SelectionsOrOther(
        *this, QStringLiteral("EdtTypeSourceMedia"),
        {tr("paper"), tr("stable-base material"), tr("microfiche"), tr("microfilm"), tr("audiocassette"), tr("chart"),
         tr("filmstrip"), tr("transparency"), tr("videocassette"), tr("videodisc"), tr("videotape"),
         tr("physical model"), tr("computer program"), tr("disc"), tr("cartridge tape"), tr("magnetic tape"),
         tr("online"), tr("CD-ROM"), tr("electronic bulletin board"), tr("electronic mail system")});
    addPage(tr("General"), m_media);
}

void TFrmTypeSourceMedia::afterLoadingControls()
{
    // This runs after the controls are loaded, so the control shows the value just loaded into it.
    m_media->showLoadedValue();
}

} // namespace tarnwick
