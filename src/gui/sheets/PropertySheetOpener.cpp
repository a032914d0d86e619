#include "PropertySheetOpener.h"

#include "FrmPropertiesPages.h"
#include "SheetHost.h"
#include "model/MetaSection.h"

#include <QMdiArea>

namespace tarnwick {

PropertySheetOpener::PropertySheetOpener(SheetHost &host, Catalog catalog)
    : m_host(host)
    , m_catalog(catalog)
{
}

TFrmPropertiesPages *PropertySheetOpener::openedSheet() const
{
    for (auto *window : m_host.sheetArea().subWindowList(QMdiArea::CreationOrder)) {
        // A sheet closed by its own buttons waits for the event loop to delete it.
        auto *sheet = qobject_cast<TFrmPropertiesPages *>(window);
        if (sheet && !sheet->isHidden())
            return sheet;
    }
    return nullptr;
}

void PropertySheetOpener::openSheet(TMetaDlgSection &section)
{
    if (auto *open = openedSheet()) {
        if (!open->ConfirmClose())
            return;
        // Gone before the next sheet opens, so that the main window counts one sheet.
        delete open;
    }
    const auto factory = m_catalog(section.FormClass);
    if (!factory)
        return;
    auto *sheet = factory(m_host);
    m_host.sheetArea().addSubWindow(sheet);
    m_host.sheetOpened(*sheet);
    sheet->setDlgObject(&section);
    sheet->LoadControls();
    sheet->show();
    // The sheet's shortcuts answer only in the active child window.
    m_host.sheetArea().setActiveSubWindow(sheet);
}

} // namespace tarnwick
