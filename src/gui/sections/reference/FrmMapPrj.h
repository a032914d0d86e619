#pragma once

#include "ProjectionSheet.h"

class QComboBox;

namespace tarnwick {

// The map projection of a planar system: the projection's name, and a page
// of parameters per projection, of which the named one is shown.
class TFrmMapPrj : public TFrmProjectionPages {
    Q_OBJECT

public:
    explicit TFrmMapPrj(SheetHost &host);

protected:
    void afterLoadingControls() override;

private:
    // The page of the projection the list names; for a name no entry
    // matches, every page that holds something.
    void showChosenProjection();

    QComboBox *m_projections = nullptr;
    std::vector<QWidget *> m_projectionPages;
};

} // namespace tarnwick
