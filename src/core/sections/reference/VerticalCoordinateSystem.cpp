/*
 * Builds the vertical coordinate system section and its altitude and depth dialogs, each holding a
 * datum name, a resolutions grid, distance units and an encoding method.
 */
#include "VerticalCoordinateSystem.h"

namespace tarnwick {

TAltitudeSysDefDlg::TAltitudeSysDefDlg()
    : TMetaDlgSection({.TagName = "Altitude_System_Definition", .Obligation = MandatoryIfApplicable,
                       .StandardNumber = " 4.2.1 ", .FormClass = "TFrmAltitude"})
{
    // Both dialogs add their children in the same order.
    Children.Add<TAltDatumNameItem>();
    Children.Add<TAltResolutionsSection>();
    Children.Add<TAltDistanceUnitsItem>();
    Children.Add<TAltEncodingItem>();
}

TDepthSysDefDlg::TDepthSysDefDlg()
    : TMetaDlgSection({.TagName = "Depth_System_Definition", .Obligation = MandatoryIfApplicable,
                       .StandardNumber = " 4.2.2 ", .FormClass = "TFrmSRDepthDefinition"})
{
    Children.Add<TDepthDatumNameItem>();
    Children.Add<TDepthResolutionsSection>();
    Children.Add<TDepthDistanceUnitsItem>();
    Children.Add<TDepthEncodingItem>();
}

TSRVerticalSection::TSRVerticalSection()
    : TMetaSection({.TagName = "Vertical_Coordinate_System_Definition", .Obligation = MandatoryIfApplicable,
                    .StandardNumber = " 4.2 "})
{
    // Altitude comes first and depth second: the spatial reference tree's rows refer to these
    // children by index 0 and 1.
    Children.Add<TAltitudeSysDefDlg>();
    Children.Add<TDepthSysDefDlg>();
}

} // namespace tarnwick
