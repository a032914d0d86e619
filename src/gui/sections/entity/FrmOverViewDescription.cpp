/*
 * Two-page sheet: a memo for the overview, and a one-column grid of detail citations with its
 * buttons. Both pages are kept as members so that, after loading, an empty overview switches the
 * sheet to the citation page.
 */
#include "FrmOverViewDescription.h"

#include "controls/ControlGrid.h"
#include "sheets/GridEditor.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarnwick {

TFrmOverViewDescription::TFrmOverViewDescription(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("OverView Description"));
    m_overview = designMemo(QStringLiteral("MemEntityandAttributeOverview"));
    addPage(tr("Overview"), m_overview);
    auto *citations = designGrid(*this, QStringLiteral("CtrlGridEntityandAttributeDetailCitation"),
                                 {{.Title = tr("General"), .Width = 200, .colType = ctMasked, .ButtonStyle = cbsPick}},
                                 tr("Enter Text"));
    // The page widget returned by addPage is kept so that afterLoadingControls can switch to it.
    m_citationPage = addPage(tr("Detail Citation"),
                             new GridEditor(*citations, valueButtons(QStringLiteral("BtnNewEntityandAttributeDetailCitation"),
                                                                     QStringLiteral("BtnRemoveEntityandAttributeDetailCitation"),
                                                                     QStringLiteral("BtnClearEntityandAttributeDetailCitation"))));
    m_citationPage->setObjectName(QStringLiteral("TabDetailCitation"));
}

void TFrmOverViewDescription::afterLoadingControls()
{
    // Only a wholly empty text counts; an overview of whitespace alone keeps the sheet on the
    // Overview page.
    if (m_overview->toPlainText().isEmpty())
        pages().setCurrentWidget(m_citationPage);
}

} // namespace tarnwick
