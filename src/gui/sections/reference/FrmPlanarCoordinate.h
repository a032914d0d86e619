#pragma once

#include "sheets/FrmPropertiesPages.h"

class QComboBox;

namespace tarnwick {

// How planar coordinates are encoded: the method, the resolutions of the
// representation it uses, and the distance units.
class TFrmPlanarCoordinate : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmPlanarCoordinate(SheetHost &host);

protected:
    void afterLoadingControls() override;
    // Only the representation the method uses is stored; without a method
    // both are kept.
    void afterSavingControls() override;

private:
    enum class Representation { None, Coordinates, DistanceAndBearing };
    Representation chosenRepresentation() const;
    void showRepresentation();

    QComboBox *m_method = nullptr;
    QWidget *m_coordinatePage = nullptr;
    QWidget *m_distanceBearingPage = nullptr;
};

} // namespace tarnwick
