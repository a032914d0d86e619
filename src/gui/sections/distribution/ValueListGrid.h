#pragma once

#include <QString>

namespace tarnwick {

class GridEditor;
class TFrmPropertiesPages;
struct GridButtons;

// A grid of one typed column, one value per row, with its buttons: the
// resource names, telephones, file names and densities of a distribution.
GridEditor *designValueList(TFrmPropertiesPages &sheet, const QString &gridName, const QString &title, int width,
                            const QString &hint, const GridButtons &buttons);

} // namespace tarnwick
