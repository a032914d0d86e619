#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// A local coordinate system: its description and how it relates to the
// earth, a memo each.
class TFrmLocalHorizontal : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmLocalHorizontal(SheetHost &host);

protected:
    TFrmLocalHorizontal(SheetHost &host, const QString &caption, const QString &descriptionTitle,
                        const QString &georeferenceTitle);
};

// The local planar system: the same memos, under the planar system's titles.
class TFrmLocalPlanar : public TFrmLocalHorizontal {
    Q_OBJECT

public:
    explicit TFrmLocalPlanar(SheetHost &host);
};

} // namespace tarnwick
