#pragma once

#include "sheets/FrmPropertiesPages.h"

class QLineEdit;
class QRadioButton;

namespace tarnwick {

// The metadata standard that the metadata follows: this one, or another.
class TFrmMRstd : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmMRstd(SheetHost &host);

private:
    void showFgdcName();
    void fgdcChosen();
    void otherChosen();
    void standardChanged();

    QRadioButton *m_fgdc;
    QRadioButton *m_other;
    QLineEdit *m_standard;
};

} // namespace tarnwick
