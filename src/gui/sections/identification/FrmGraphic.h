#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Browse graphics of the data set, one row each.
class TFrmGraphic : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmGraphic(SheetHost &host);
};

} // namespace tarnwick
