#include "FrmMapPrj.h"

#include "common/TextConversion.h"
#include "sections/reference/ProjectionTable.h"
#include "sheets/DropDownList.h"

#include <QComboBox>

namespace tarnwick {

TFrmMapPrj::TFrmMapPrj(SheetHost &host)
    : TFrmProjectionPages(host)
{
    setWindowTitle(tr("Map Projection"));
    QStringList names;
    for (const auto &entry : mapProjections())
        names << fromMetaText(entry.listName);
    m_projections = designDropDownList(*this, QStringLiteral("CmbMapProjection"), names,
                                       tr("Pick Value from the List"));
    addPage(tr("General"), m_projections);
    for (const auto &entry : mapProjections())
        m_projectionPages.push_back(addProjectionPage(entry, HintWording::MapProjection));
    connect(m_projections, &QComboBox::currentTextChanged, this, &TFrmMapPrj::showChosenProjection);
}

void TFrmMapPrj::afterLoadingControls()
{
    showChosenProjection();
}

void TFrmMapPrj::showChosenProjection()
{
    // The entry is found by its text: a name from a file that the list
    // lacks was appended to it and has no page of its own.
    const auto projections = mapProjections();
    const auto *entry = findProjection(projections, toMetaText(m_projections->currentText()));
    if (entry)
        showPages({m_projectionPages[static_cast<std::size_t>(entry - projections.data())]});
    else
        showPages(pagesHoldingData());
}

} // namespace tarnwick
