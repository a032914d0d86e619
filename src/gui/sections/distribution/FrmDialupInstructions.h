#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// How to reach the computer by modem: the line's settings, the compression
// it supports, and the telephone numbers and file names to dial for.
class TFrmDialupInstructions : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmDialupInstructions(SheetHost &host);
};

} // namespace tarnwick
