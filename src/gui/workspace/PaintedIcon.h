#pragma once

#include <QIcon>

#include <functional>

class QPainter;
class QRectF;

namespace tarnwick {

// Draws a picture into a square of 16 by 16 units; the painter is already
// scaled to the requested size.
using IconDrawing = std::function<void(QPainter &)>;

// An icon drawn from vectors at whatever size and pixel ratio it is shown,
// so that it stays sharp on any screen.
QIcon paintedIcon(IconDrawing drawing);

// A sheet of paper with a folded corner and lines of text, as records and
// documents are drawn.
void drawSheetOfPaper(QPainter &painter, const QRectF &sheet, int textLines);

} // namespace tarnwick
