/*
 * Builds the grid coordinate system sheet: a General page with a drop-down of grid systems, and
 * hidden pages for each system that showChosenSystem reveals. A system gets either a single memo
 * page, or a zone field with its one projection's parameters inline, or a zone field with a
 * projection list and a hidden page per projection. After loading, chooseProjectionsFromData sets
 * each projection list from the pages holding data. showChosenSystem then shows the system's page
 * and the page of its listed projection.
 */
#include "FrmGridCoordinateSystem.h"

#include "common/TextConversion.h"
#include "sections/reference/ProjectionTable.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "sheets/Hint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace tarnwick {

namespace {

QString textOf(std::string_view text)
{
    return fromMetaText(text);
}

QString zoneHint(std::string_view zoneControl)
{
    // Keyed by zone control name; at() throws std::out_of_range for a name missing here, so each
    // system with a zone edit needs an entry.
    static const std::map<std::string_view, const char *> hints{
        {"EdtUTMZoneIdentifier",
         QT_TRANSLATE_NOOP("tarnwick::TFrmGridCoordinateSystem",
                           "Enter Integer (1 <= Value <= 60 for Northern Hemisphere, -60 <= Value <= -1 for "
                           "Southern Hemisphere)")},
        {"EdtUPSZoneIdentifier", QT_TRANSLATE_NOOP("tarnwick::TFrmGridCoordinateSystem", "Enter A, B, Y,  or Z")},
        {"EdtSPCSZoneIdentifier",
         QT_TRANSLATE_NOOP("tarnwick::TFrmGridCoordinateSystem", "Enter 4-digit Numeric Code Based on NAD27")},
        {"EdtARCZoneIdentifier",
         QT_TRANSLATE_NOOP("tarnwick::TFrmGridCoordinateSystem", "Enter Integer Number (1 <= Value <= 18)")},
    };
    return TFrmGridCoordinateSystem::tr(hints.at(zoneControl));
}

} // namespace

TFrmGridCoordinateSystem::TFrmGridCoordinateSystem(SheetHost &host)
    : TFrmProjectionPages(host)
{
    setWindowTitle(tr("Grid Coordinate System"));
    QStringList names;
    for (const auto &entry : gridSystems())
        names << textOf(entry.listName);
    m_systems = designDropDownList(*this, QStringLiteral("CmbCoordinateSystem"), names,
                                   tr("Pick Value from the List"));
    addPage(tr("General"), m_systems);
    for (const auto &entry : gridSystems()) {
        // Entries sharing a child element get pages once; the later entry reuses the pages of the
        // first.
        const bool pagesMade = std::any_of(m_systemPages.begin(), m_systemPages.end(),
                                           [&](const SystemPages &made) { return made.child == entry.child; });
        if (!pagesMade)
            addSystemPages(entry);
    }
    connect(m_systems, &QComboBox::currentTextChanged, this, &TFrmGridCoordinateSystem::showChosenSystem);
}

void TFrmGridCoordinateSystem::addSystemPages(const GridSystemEntry &entry)
{
    SystemPages made{.child = entry.child, .page = nullptr};
    const auto title = tr(std::string(entry.pageTitle).c_str());
    // A system with a definition control gets only a memo page, with no zone and no projections.
    if (!entry.definitionControl.empty()) {
        made.page = addHiddenPage(title, designMemo(textOf(entry.definitionControl)));
        m_systemPages.push_back(std::move(made));
        return;
    }

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *fields = new FieldRows;
    fields->addField(tr(std::string(entry.zoneCaption).c_str()),
                     designEdit(textOf(entry.zoneControl), zoneHint(entry.zoneControl)));
    layout->addLayout(fields);
    if (entry.projectionList.empty()) {
        // The system's one projection is edited on the system's own page.
        layout->addWidget(designProjectionParameters(*this, *entry.projections.front().layout,
                                                     HintWording::GridSystem),
                          1);
    } else {
        made.projectionList = new QComboBox;
        made.projectionList->setObjectName(textOf(entry.projectionList));
        for (const auto &projection : entry.projections)
            made.projectionList->addItem(textOf(projection.listName));
        // The empty entry shows no projection page.
        made.projectionList->addItem(QString());
        made.projectionList->setCurrentIndex(-1);
        setHint(*made.projectionList, tr("Pick Value from the List"));
        fields->addField(tr("Projection"), made.projectionList);
        layout->addStretch(1);
        connect(made.projectionList, &QComboBox::currentIndexChanged, this,
                &TFrmGridCoordinateSystem::showChosenSystem);
    }
    made.page = addHiddenPage(title, content);
    // Projection pages are made only for systems with a list, in list order, so a list index is
    // also a page index.
    for (const auto &projection : entry.projections) {
        if (made.projectionList)
            made.projectionPages.push_back(addProjectionPage(projection, HintWording::GridSystem));
    }
    m_systemPages.push_back(std::move(made));
}

void TFrmGridCoordinateSystem::afterLoadingControls()
{
    chooseProjectionsFromData();
    showChosenSystem();
}

void TFrmGridCoordinateSystem::chooseProjectionsFromData()
{
    const auto holding = pagesHoldingData();
    for (auto &system : m_systemPages) {
        for (std::size_t i = 0; i < system.projectionPages.size(); ++i) {
            if (std::find(holding.begin(), holding.end(), system.projectionPages[i]) != holding.end()) {
                // Picks the first projection whose page holds data; setting the index also fires
                // showChosenSystem through the list's signal.
                system.projectionList->setCurrentIndex(static_cast<int>(i));
                break;
            }
        }
    }
}

void TFrmGridCoordinateSystem::showChosenSystem()
{
    const auto *entry = findGridSystem(toMetaText(m_systems->currentText()));
    // A name that matches no entry shows every page holding data, so nothing loaded is hidden.
    if (!entry) {
        showPages(pagesHoldingData());
        return;
    }
    const auto &system = *std::find_if(m_systemPages.begin(), m_systemPages.end(),
                                       [&](const SystemPages &pages) { return pages.child == entry->child; });
    std::vector<QWidget *> shown{system.page};
    if (system.projectionList) {
        const int chosen = system.projectionList->currentIndex();
        // Index -1 (nothing chosen) and the trailing empty entry both fail this check and show no
        // projection page.
        if (chosen >= 0 && chosen < static_cast<int>(system.projectionPages.size()))
            shown.push_back(system.projectionPages[static_cast<std::size_t>(chosen)]);
    }
    showPages(shown);
}

} // namespace tarnwick
