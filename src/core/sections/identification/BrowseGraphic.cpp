/*
 * Builds the browse graphic dialog, whose only child is a grid of rows. Each row holds the file
 * name, description and type items. Reading adds a new row on every Browse_Graphic line and takes
 * no other line.
 */
#include "BrowseGraphic.h"

#include "model/Text.h"

namespace tarnwick {

TBrowseGraphicSection::TBrowseGraphicSection()
    : TMetaSection({.TagName = "Browse_Graphic", .Obligation = Mandatory})
{
    Children.Add<TBrowseGraphicFileNameItem>();
    Children.Add<TBrowseGraphicFileDescriptItem>();
    Children.Add<TBrowseGraphicFileTypeItem>();
}

TBrowseGraphic_sSection::TBrowseGraphic_sSection()
    : TMetaDynamicGridSection({.ControlName = "CtrlGridGraphic", .Obligation = Mandatory})
{
}

TMetaDObject *TBrowseGraphic_sSection::FindByLine(std::string_view line)
{
    // No row is built in advance, so every heading, the first included, appends one.
    return LineKey(line) == "Browse_Graphic" ? AddRecord() : nullptr;
}

TMetaDObject *TBrowseGraphic_sSection::AddRecord(TMetaClass)
{
    // The class argument is ignored, and each row is a TBrowseGraphicSection.
    return &Children.Add<TBrowseGraphicSection>();
}

// No TagName is given, because the rows carry the Browse_Graphic tag themselves.
TBrowseGraphicDlg::TBrowseGraphicDlg()
    : TMetaDlgSection({.StandardNumber = " 1.10 ", .FormClass = "TFrmGraphic"})
{
    Children.Add<TBrowseGraphic_sSection>();
}

} // namespace tarnwick
