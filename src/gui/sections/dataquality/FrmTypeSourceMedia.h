#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

class SelectionsOrOther;

// The medium a source came on: one of the standard's media or a text of
// the user's own.
class TFrmTypeSourceMedia : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmTypeSourceMedia(SheetHost &host);

protected:
    void afterLoadingControls() override;

private:
    SelectionsOrOther *m_media;
};

} // namespace tarnwick
