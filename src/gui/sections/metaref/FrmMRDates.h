#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// When the metadata was written and when it is to be reviewed.
class TFrmMRDates : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmMRDates(SheetHost &host);
};

} // namespace tarnwick
