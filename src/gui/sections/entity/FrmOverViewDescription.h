#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// A summary of the entities and attributes, and where their full
// description can be found.
class TFrmOverViewDescription : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmOverViewDescription(SheetHost &host);

protected:
    // A description that has no overview yet is often a citation only: the
    // sheet then opens on the citations.
    void afterLoadingControls() override;

private:
    QPlainTextEdit *m_overview;
    QWidget *m_citationPage;
};

} // namespace tarnwick
