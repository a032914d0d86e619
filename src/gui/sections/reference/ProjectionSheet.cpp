/*
 * Builds the pages of the map projection and grid system sheets and limits saving to the pages in
 * view. Each projection page is added with its tab hidden, and showPages makes visible exactly the
 * chosen pages after the first. The save overrides for memos, edits, combo boxes and grids pass a
 * control on only when its tab is visible, so after beforeSavingControls resets the section, only
 * the shown pages write into it. The standard parallels move cell by cell between a two-row grid
 * and the section's two parallels, while the oblique line points load through the base grid code
 * and then get their row count set.
 */
#include "ProjectionSheet.h"

#include "ControlContents.h"
#include "common/TextConversion.h"
#include "controls/ControlGrid.h"
#include "model/ResetSection.h"
#include "sections/reference/ProjectionParameters.h"
#include "sections/reference/ProjectionTable.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

namespace {

QString translated(std::string_view text)
{
    // The view is copied into a std::string to get a terminated char array, and the context
    // matches the pages' own, so titles are found under it.
    return QCoreApplication::translate("tarnwick::ProjectionPage", std::string(text).c_str());
}

// The fewest rows the oblique line points grid shows, even for a record with fewer points.
constexpr int pointRows = 2;

} // namespace

QWidget *TFrmProjectionPages::addHiddenPage(const QString &title, QWidget *content)
{
    auto *page = addPage(title, content);
    // The tab is looked up by page, since addPage returns the page rather than its index.
    pages().setTabVisible(pages().indexOf(page), false);
    return page;
}

QWidget *TFrmProjectionPages::addProjectionPage(const ProjectionEntry &entry, HintWording wording)
{
    const auto title = translated(entry.pageTitle);
    if (!entry.layout) {
        // The name is built from data and size, so the text needs no terminator.
        const auto name = QString::fromLatin1(entry.definitionControl.data(),
                                              static_cast<qsizetype>(entry.definitionControl.size()));
        return addHiddenPage(title, designMemo(name));
    }
    return addHiddenPage(title, designProjectionParameters(*this, *entry.layout, wording));
}

void TFrmProjectionPages::showPages(const std::vector<QWidget *> &shown)
{
    // Index 0 is skipped, so the first page keeps its state. For example, with pages A, B and C
    // and shown = {B}, B is made visible, C is hidden and A is left alone.
    for (int index = 1; index < pages().count(); ++index) {
        auto *page = pages().widget(index);
        pages().setTabVisible(index, std::find(shown.begin(), shown.end(), page) != shown.end());
    }
}

bool TFrmProjectionPages::isPageShown(const QWidget &page) const
{
    const int index = pages().indexOf(&page);
    // indexOf gives -1 for a page that is not in the tabs, which reads as not shown.
    return index >= 0 && pages().isTabVisible(index);
}

std::vector<QWidget *> TFrmProjectionPages::pagesHoldingData() const
{
    std::vector<QWidget *> holding;
    for (int index = 1; index < pages().count(); ++index) {
        if (holdsData(*pages().widget(index)))
            holding.push_back(pages().widget(index));
    }
    return holding;
}

bool TFrmProjectionPages::isOnShownPage(const QWidget &control) const
{
    // The first tab whose page contains the control decides. A control outside every page counts
    // as hidden, so it is never saved.
    for (int index = 0; index < pages().count(); ++index) {
        if (pages().widget(index)->isAncestorOf(&control))
            return pages().isTabVisible(index);
    }
    return false;
}

namespace {

TObliqueLinePoints_Section *obliqueLinePointsOf(TMetaSection &section)
{
    // Null when the section has no child of that name or the child is of another type.
    return dynamic_cast<TObliqueLinePoints_Section *>(section.FindByName("CtrlGridObliqueLinePoints"));
}

} // namespace

// The oblique line points that the file gave under one heading are written
// back so after the section is made anew from the pages.
void TFrmProjectionPages::beforeSavingControls()
{
    auto *section = dynamic_cast<TMetaSection *>(DlgObject());
    // A dialog object that is not a meta section is neither reset nor given the flag.
    if (!section)
        return;
    const auto *points = obliqueLinePointsOf(*section);
    // The flag is read before the reset, since the reset empties the section. With no points
    // child, it becomes false.
    const bool pointsShareOneHeading = points && points->PointsShareOneHeading;
    resetSection(*section);
    // The child is looked up again after the reset. If the reset section has no such child, the
    // flag is dropped.
    if (auto *fresh = obliqueLinePointsOf(*section))
        fresh->PointsShareOneHeading = pointsShareOneHeading;
}

void TFrmProjectionPages::SaveMemo(QPlainTextEdit &memo)
{
    // Controls on hidden pages are skipped, so other projections' values never reach the emptied
    // section.
    if (isOnShownPage(memo))
        TFrmPropertiesPages::SaveMemo(memo);
}

void TFrmProjectionPages::SaveEdit(QLineEdit &edit)
{
    if (isOnShownPage(edit))
        TFrmPropertiesPages::SaveEdit(edit);
}

void TFrmProjectionPages::SaveComboBox(QComboBox &combo)
{
    if (isOnShownPage(combo))
        TFrmPropertiesPages::SaveComboBox(combo);
}

void TFrmProjectionPages::LoadGrid(QTableWidget &grid)
{
    auto *element = boundElement(grid);
    if (auto *parallels = dynamic_cast<TStandardParallelssection *>(element)) {
        auto &cells = static_cast<TControlGrid &>(grid);
        // Rows 0 and 1 of column 0 hold parallels 0 and 1. The cast relies on this grid being
        // designed as a TControlGrid.
        for (int r = 0; r < 2; ++r)
            cells.setCellText(r, 0, fromMetaText(parallels->parallel(r).Value));
        return;
    }
    if (auto *points = dynamic_cast<TObliqueLinePoints_Section *>(element)) {
        // Records fill the grid from its last row on; every point is shown,
        // and at least the two rows the standard asks for.
        grid.setRowCount(1);
        TFrmPropertiesPages::LoadGrid(grid);
        // For example, three stored points give three rows, and none give two.
        grid.setRowCount(std::max(pointRows, points->Children.Count()));
        return;
    }
    TFrmPropertiesPages::LoadGrid(grid);
}

void TFrmProjectionPages::SaveGrid(QTableWidget &grid)
{
    // A hidden grid leaves its section items untouched after the reset.
    if (!isOnShownPage(grid))
        return;
    if (auto *parallels = dynamic_cast<TStandardParallelssection *>(boundElement(grid))) {
        const auto &cells = static_cast<const TControlGrid &>(grid);
        for (int r = 0; r < 2; ++r)
            parallels->parallel(r).Value = toMetaText(cells.cellText(r, 0));
        return;
    }
    TFrmPropertiesPages::SaveGrid(grid);
}

} // namespace tarnwick
