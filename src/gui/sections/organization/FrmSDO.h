#pragma once

#include "sheets/FrmPropertiesPages.h"

class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace tarnwick {

class TDirectSpacialReferenceMethodSection;
enum class ObjectInformationKind;

// The whole spatial data organization: an indirect reference, and a direct
// method with the objects of its kind, point and vector (described by SDTS
// or VPF terms) or raster. The sheet chooses the kinds the section writes.
class TFrmSDO : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmSDO(SheetHost &host);

protected:
    // The stored kinds choose pages and description; nothing loaded changes.
    void afterLoadingControls() override;
    // The chosen kinds become the ones written.
    void beforeSavingControls() override;

private:
    QWidget *methodPage();
    QWidget *rasterPage();
    QWidget *pointVectorPage();
    QWidget *sdtsPage();
    QWidget *vpfPage();
    void showKindPages(ObjectInformationKind kind);
    TDirectSpacialReferenceMethodSection *methodSection() const;

    QComboBox *m_method = nullptr;
    QRadioButton *m_sdts = nullptr;
    QRadioButton *m_vpf = nullptr;
    QStackedWidget *m_descriptions = nullptr;
    int m_rasterPage = -1;
    int m_pointVectorPage = -1;
    // The user picked an entry of the method list since the sheet loaded.
    bool m_methodChosen = false;
};

} // namespace tarnwick
