#pragma once

class QString;
class QWidget;

namespace tarnwick {

class TFrmPropertiesPages;
struct ParameterSectionLayout;

// The map projection sheet states what a value is; the grid system sheet
// states the ranges of latitudes and longitudes too.
enum class HintWording { MapProjection, GridSystem };

// The parameters of one projection, laid out from its layout: a labelled
// edit per parameter, named as the layout binds it, with "New Value" and
// "Clear Value" buttons for latitudes and longitudes; the standard
// parallels and the oblique line points in grids; the parameters of which
// one suffices as radio buttons, each unlocking its own controls.
QWidget *designProjectionParameters(TFrmPropertiesPages &sheet, const ParameterSectionLayout &layout,
                                    HintWording wording);

// An edit of a latitude or a longitude with its two value buttons, or a
// plain edit; `hint` as the caller words it.
QWidget *designParameterEdit(TFrmPropertiesPages &sheet, const QString &name, const QString &hint,
                             const char *valueType);

} // namespace tarnwick
