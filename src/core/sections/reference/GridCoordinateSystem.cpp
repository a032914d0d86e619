#include "GridCoordinateSystem.h"

namespace tarnwick {

TGridCoordinateSystemDlg::TGridCoordinateSystemDlg()
    : TMetaDlgSection({.TagName = "Grid_Coordinate_System", .Obligation = Mandatory, .StandardNumber = " 4.1.2.2 ",
                       .FormClass = "TFrmGridCoordinateSystem"})
{
    Children.Add<TGridCoordinateSystemNameItem>();
    Children.Add<TUtmSection>();
    Children.Add<TUpsSection>();
    Children.Add<TSpcsSection>();
    Children.Add<TArcSection>();
    Children.Add<TOtherCoordinateSystemItem>();
}

bool TGridCoordinateSystemDlg::UpdateFillState()
{
    return updateEitherOrFillState(*this, {.first = 1, .count = Children.Count() - 1});
}

} // namespace tarnwick
