#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"

namespace tarnwick {

// Browse_Graphic: small pictures of the data set, entered row by row.

using TBrowseGraphicFileNameItem = MetaLeaf<TMetaItem, "Browse_Graphic_File_Name", "", Mandatory>;
using TBrowseGraphicFileDescriptItem = MetaLeaf<TMetaItem, "Browse_Graphic_File_Description", "", Mandatory>;
using TBrowseGraphicFileTypeItem = MetaLeaf<TMetaItem, "Browse_Graphic_File_Type", "", Mandatory>;

class TBrowseGraphicSection : public TMetaSection {
public:
    TBrowseGraphicSection();
};

class TBrowseGraphic_sSection : public TMetaDynamicGridSection {
public:
    TBrowseGraphic_sSection();

    // Each "Browse_Graphic" line opens a record that takes the item lines after it.
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

class TBrowseGraphicDlg : public TMetaDlgSection {
public:
    TBrowseGraphicDlg();
};

} // namespace tarnwick
