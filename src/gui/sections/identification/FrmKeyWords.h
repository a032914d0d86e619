#pragma once

#include "sheets/FrmPropertiesPages.h"

#include <memory>

class QDialog;
class QPushButton;

namespace tarnwick {

class RecordTree;

// The keywords of the data set by kind (theme, place, stratum, temporal),
// each kind a tree of thesauri with their keywords.
class TFrmKeyWords : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmKeyWords(SheetHost &host);

    // What differs between the pages of the four kinds.
    struct KindPage;

protected:
    // Thesaurus names and keywords are edited in place.
    void LoadTree(QTreeWidget &tree) override;

private:
    void addKindPage(const KindPage &kind);
    void addThesaurus(RecordTree &tree, const KindPage &kind);
    void addKeyword(RecordTree &tree, const KindPage &kind);
};

} // namespace tarnwick
