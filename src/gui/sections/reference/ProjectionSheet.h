#pragma once

#include "ProjectionPage.h"
#include "sheets/FrmPropertiesPages.h"

#include <vector>

namespace tarnwick {

struct ProjectionEntry;

// The base of the map projection and grid coordinate system sheets: a page
// per projection or system, of which only those that the chosen list
// entries name are shown. Saving empties the section first and stores the
// controls of the shown pages only, so the record holds the chosen
// projection and nothing of the others. The section stays in its place, so
// its choice among the planar alternatives and its tree node stay too.
class TFrmProjectionPages : public TFrmPropertiesPages {
    Q_OBJECT

public:
    using TFrmPropertiesPages::TFrmPropertiesPages;

protected:
    // A hidden page holding one projection's parameters or its definition in free text.
    QWidget *addProjectionPage(const ProjectionEntry &entry, HintWording wording);
    // A hidden page; the pages after the first are shown only when chosen.
    QWidget *addHiddenPage(const QString &title, QWidget *content);
    // Shows exactly the given pages besides the first.
    void showPages(const std::vector<QWidget *> &shown);
    bool isPageShown(const QWidget &page) const;
    // The pages after the first whose controls hold something: what a
    // record with an unknown or empty name shows, so that nothing it holds
    // is hidden and dropped.
    std::vector<QWidget *> pagesHoldingData() const;

    void beforeSavingControls() override;
    void SaveMemo(QPlainTextEdit &memo) override;
    void SaveEdit(QLineEdit &edit) override;
    void SaveComboBox(QComboBox &combo) override;
    // The standard parallels are a grid row each; the oblique line points
    // are records, shown with at least two rows.
    void LoadGrid(QTableWidget &grid) override;
    void SaveGrid(QTableWidget &grid) override;

private:
    bool isOnShownPage(const QWidget &control) const;
};

} // namespace tarnwick
