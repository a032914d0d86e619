#pragma once

#include "sheets/FrmPropertiesPages.h"

class QTableWidget;

namespace tarnwick {

class TMetaSection;

// A citation: originators with their roles, publication date and time,
// title, presentation form, series, publisher, other details and links.
class TFrmCitation : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmCitation(SheetHost &host);

protected:
    // The originators are items, not records of sections: a row's role is
    // kept as the suffix "(ed.)" or "(comp.)" of the originator's name.
    void LoadGrid(QTableWidget &grid) override;
    void SaveGrid(QTableWidget &grid) override;

private:
    // The originator list, when the grid is the one that edits it.
    TMetaSection *originatorsOf(const QTableWidget &grid) const;
};

// The data set's own citation, with the citation of a larger work it
// belongs to.
class TFrmIDCitation : public TFrmCitation {
    Q_OBJECT

public:
    explicit TFrmIDCitation(SheetHost &host);

private:
    void editLargerWork();
};

} // namespace tarnwick
