#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// An accuracy report: its text and its quantitative assessments, each a
// value with its explanation. The positional sheets show the same controls
// under their own titles; the names bind each to its own report.
class TFrmAttributeAccuracy : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmAttributeAccuracy(SheetHost &host);

    // What tells the sheets of the three reports apart.
    struct Design {
        QString caption;
        QString reportTitle;
        QString gridHint;
    };

protected:
    TFrmAttributeAccuracy(SheetHost &host, const Design &design);
};

class TFrmHorizontalPositionalAccuracy : public TFrmAttributeAccuracy {
    Q_OBJECT

public:
    explicit TFrmHorizontalPositionalAccuracy(SheetHost &host);
};

class TFrmVerticalPositionalAccuracy : public TFrmAttributeAccuracy {
    Q_OBJECT

public:
    explicit TFrmVerticalPositionalAccuracy(SheetHost &host);
};

} // namespace tarnwick
