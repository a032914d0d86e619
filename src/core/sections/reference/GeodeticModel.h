#pragma once

#include "TaggedItems.h"
#include "model/MetaSection.h"

namespace tarnwick {

using THorizontalDatumNameItem = TTaggedItem<"Horizontal_Datum_Name", "EdtHorizontalDatumName", Optional>;
using TEllipsoidNameItem = TTaggedItem<"Ellipsoid_Name", "EdtEllipsoidName">;
// The sheet's edit is EdtSemiMajorAxis; items are found ignoring case.
using TSemiMajorAxisItem = TTaggedItem<"Semi-major_Axis", "EdtsemiMajorAxis">;
using TFlatteningRatioItem = TTaggedItem<"Denominator_of_Flattening_Ratio", "EdtFlatteningRatio">;

class TGeodeticModelDlg : public TMetaDlgSection {
public:
    TGeodeticModelDlg();
};

} // namespace tarnwick
