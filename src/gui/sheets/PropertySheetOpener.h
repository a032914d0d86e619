#pragma once

#include "SheetCatalog.h"
#include "model/SheetOpener.h"

namespace tarnwick {

// Opens the property sheet of a dialog section as a child window of the
// main window. Only one sheet is open at a time: an open sheet is asked
// whether to keep its changes and is closed first.
class PropertySheetOpener : public SheetOpener {
public:
    using Catalog = SheetFactory (*)(std::string_view formClass);

    // `catalog` names the sheet of each form class; the program's own by default.
    explicit PropertySheetOpener(SheetHost &host, Catalog catalog = &sheetFactory);

    void openSheet(TMetaDlgSection &section) override;

    // The open sheet, if any.
    TFrmPropertiesPages *openedSheet() const;

private:
    SheetHost &m_host;
    Catalog m_catalog;
};

} // namespace tarnwick
