#pragma once

#include "sheets/FrmPropertiesPages.h"

class QRadioButton;

namespace tarnwick {

// The format in which a digital form is delivered: its name, its version
// (by number or by date), the document defining it, what it holds, how it
// is decompressed and how large the transfer is.
class TFrmDigitalTransferInformation : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmDigitalTransferInformation(SheetHost &host);

protected:
    // The buttons of the version and of the decompression follow the stored
    // values; the version chosen reaches the elements only with OK or Apply.
    void afterLoadingControls() override;
    void afterSavingControls() override;

private:
    QWidget *createVersionPage();
    QWidget *createDecompressionPage();
    void versionChosen();
    void decompressionChosen();

    QRadioButton *m_versionNumber = nullptr;
    QRadioButton *m_versionDate = nullptr;
    QLineEdit *m_number = nullptr;
    QWidget *m_date = nullptr;
    QRadioButton *m_noCompression = nullptr;
    QRadioButton *m_otherCompression = nullptr;
    QLineEdit *m_technique = nullptr;
};

} // namespace tarnwick
