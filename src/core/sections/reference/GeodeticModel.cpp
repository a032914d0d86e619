/*
 * Builds the optional geodetic model dialog, numbered 4.1.4, with its datum name, ellipsoid name,
 * semi-major axis and flattening ratio items in that order.
 */
#include "GeodeticModel.h"

namespace tarnwick {

TGeodeticModelDlg::TGeodeticModelDlg()
    : TMetaDlgSection({.TagName = "Geodetic_Model", .Obligation = Optional, .StandardNumber = " 4.1.4 ",
                       .FormClass = "TFrmGeodeticModel"})
{
    Children.Add<THorizontalDatumNameItem>();
    Children.Add<TEllipsoidNameItem>();
    Children.Add<TSemiMajorAxisItem>();
    Children.Add<TFlatteningRatioItem>();
}

} // namespace tarnwick
