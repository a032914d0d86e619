/*
 * Builds the grid coordinate system dialog: the name item first, then the four standard grid
 * systems and the definition of any other system, which together form its choice group of five.
 */
#include "GridCoordinateSystem.h"

namespace tarnwick {

TGridCoordinateSystemDlg::TGridCoordinateSystemDlg()
    : TNamedChoiceDlgSection({.TagName = "Grid_Coordinate_System", .Obligation = Mandatory,
                              .StandardNumber = " 4.1.2.2 ", .FormClass = "TFrmGridCoordinateSystem"})
{
    Children.Add<TGridCoordinateSystemNameItem>();
    Children.Add<TUtmSection>();
    Children.Add<TUpsSection>();
    Children.Add<TSpcsSection>();
    Children.Add<TArcSection>();
    Children.Add<TOtherCoordinateSystemItem>();
}

} // namespace tarnwick
