#pragma once

class QWidget;

namespace tarnwick {

// Whether any edit, memo or grid cell inside `area` holds a non-blank text.
bool holdsData(const QWidget &area);

// Empties every edit, memo and grid cell inside `area`; grids keep their rows.
void clearControls(QWidget &area);

} // namespace tarnwick
