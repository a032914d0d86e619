/*
 * Paints the tool-button pictures in code rather than from image files. toolIcon hands paintedIcon
 * a lambda that calls drawPicture, which switches on ToolPicture and combines small drawing
 * helpers. All shapes use fixed coordinates between 0 and about 16 units. Helpers set the
 * painter's pen and brush and leave them set, so within a case each helper sets what it needs, and
 * later shapes are drawn over earlier ones.
 */
#include "ToolIcons.h"

#include "PaintedIcon.h"

#include <QPainter>

namespace tarnwick {

namespace {

// Colours shared by several pictures.
const QColor frameEdge(0x5f, 0x6f, 0x86);
const QColor textLine(0x6f, 0x94, 0xcc);
const QColor folderFill(0xf2, 0xc2, 0x4b);
const QColor folderEdge(0x9a, 0x6c, 0x0e);
const QColor diskFill(0x3d, 0x6f, 0xc4);
const QColor diskEdge(0x1c, 0x3c, 0x7a);
const QColor goGreen(0x2e, 0x9e, 0x3e);

void pen(QPainter &painter, const QColor &colour, qreal width = 0.9)
{
    // Round caps and joins keep the short strokes soft; the width defaults to 0.9.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawFolder(QPainter &painter)
{
    pen(painter, folderEdge);
    // The back panel is darker(112), about 1/1.12 as bright; the front flap, drawn second,
    // overlaps it.
    painter.setBrush(folderFill.darker(112));
    painter.drawPolygon(QPolygonF({QPointF(1.5, 13.5), QPointF(1.5, 3.5), QPointF(6.0, 3.5), QPointF(7.5, 5.0),
                                   QPointF(13.5, 5.0), QPointF(13.5, 13.5)}));
    painter.setBrush(folderFill);
    // A slanted front: the top edge spans x 4.0 to 15.5 at y 7.5, the bottom 1.5 to 13.5 at y
    // 13.5.
    painter.drawPolygon(
        QPolygonF({QPointF(1.5, 13.5), QPointF(4.0, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5)}));
}

void drawDisk(QPainter &painter)
{
    pen(painter, diskEdge);
    painter.setBrush(diskFill);
    // A body with its top-right corner cut from (12.5,1.5) to (14.5,3.5).
    painter.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5), QPointF(14.5, 14.5),
                                   QPointF(1.5, 14.5)}));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.0, 1.5, 8.0, 5.0));
    painter.setBrush(QColor(0xdf, 0xe6, 0xf2));
    painter.drawRect(QRectF(4.0, 9.0, 8.0, 5.5));
    // No pen, so the small dark rectangle inside the shutter has no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(diskEdge);
    painter.drawRect(QRectF(9.2, 2.4, 1.8, 3.2));
}

void drawPencil(QPainter &painter)
{
    // save and restore keep the rotation from reaching later drawing; SaveAs draws the disk first
    // and the pencil over it.
    painter.save();
    painter.translate(11.5, 11.5);
    // The origin moves to (11.5,11.5) and turns by -45 degrees, so the pencil lies diagonally over
    // the lower right.
    painter.rotate(-45);
    pen(painter, QColor(0x5a, 0x3a, 0x10), 0.8);
    painter.setBrush(QColor(0xf7, 0xa8, 0x2a));
    // The body runs from y -6.5 to 2.0 and the tip from 2.0 to its point at (0,5.2).
    painter.drawRect(QRectF(-1.6, -6.5, 3.2, 8.5));
    painter.setBrush(QColor(0xf5, 0xdd, 0xb0));
    painter.drawPolygon(QPolygonF({QPointF(-1.6, 2.0), QPointF(1.6, 2.0), QPointF(0.0, 5.2)}));
    painter.restore();
}

void drawMagnifier(QPainter &painter, const QPointF &centre, qreal radius)
{
    pen(painter, QColor(0x44, 0x44, 0x44), 2.2);
    // The handle starts 0.72 radius from the centre on both axes: for centre 6.5 and radius 4.3 it
    // runs from about 9.6 to 13.5; the lens drawn after covers its start.
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    painter.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
    pen(painter, QColor(0x44, 0x44, 0x44), 1.2);
    // Alpha 220 leaves the lens slightly see-through.
    painter.setBrush(QColor(0xd8, 0xec, 0xff, 220));
    painter.drawEllipse(centre, radius, radius);
}

void drawArrow(QPainter &painter, const QPointF &tip, const QColor &colour)
{
    painter.setPen(QPen(colour.darker(140), 0.7));
    painter.setBrush(colour);
    // An arrow pointing right with its tip at tip: the head reaches 4.2 back with a 3.2
    // half-height, the shaft 7.5 back with 1.2. A tip at (15.5,12) puts the shaft's end at x 8.0.
    painter.drawPolygon(QPolygonF({tip, tip + QPointF(-4.2, -3.2), tip + QPointF(-4.2, -1.2),
                                   tip + QPointF(-7.5, -1.2), tip + QPointF(-7.5, 1.2),
                                   tip + QPointF(-4.2, 1.2), tip + QPointF(-4.2, 3.2)}));
}

// A small window frame with a title bar.
void drawWindow(QPainter &painter, const QRectF &frame)
{
    pen(painter, frameEdge);
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.setBrush(QColor(0x3d, 0x6f, 0xc4));
    // A title bar 2.6 high over the frame's top edge.
    painter.drawRect(QRectF(frame.left(), frame.top(), frame.width(), 2.6));
}

void drawPicture(QPainter &painter, ToolPicture picture)
{
    switch (picture) {
    case ToolPicture::New:
        drawSheetOfPaper(painter, QRectF(3.0, 1.5, 10.0, 13.0), 0);
        break;
    case ToolPicture::Open:
        drawFolder(painter);
        break;
    case ToolPicture::Save:
        drawDisk(painter);
        break;
    case ToolPicture::SaveAs:
        drawDisk(painter);
        drawPencil(painter);
        break;
    case ToolPicture::Copy:
        drawSheetOfPaper(painter, QRectF(1.5, 1.0, 8.5, 10.5), 2);
        // The second sheet sits 4.5 right and 3.5 down and is drawn later, so it lies on top.
        drawSheetOfPaper(painter, QRectF(6.0, 4.5, 8.5, 10.5), 2);
        break;
    case ToolPicture::Find:
        drawMagnifier(painter, QPointF(6.5, 6.5), 4.3);
        break;
    case ToolPicture::FindNext:
        drawMagnifier(painter, QPointF(5.5, 5.5), 3.8);
        drawArrow(painter, QPointF(15.5, 12.0), goGreen);
        break;
    case ToolPicture::Build:
        drawSheetOfPaper(painter, QRectF(1.5, 1.5, 10.0, 13.0), 3);
        painter.setPen(QPen(goGreen.darker(150), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(goGreen);
        // A triangle that overlaps the lower right of the sheet.
        painter.drawPolygon(QPolygonF({QPointF(8.5, 7.5), QPointF(15.5, 11.5), QPointF(8.5, 15.5)}));
        break;
    case ToolPicture::Properties:
        drawWindow(painter, QRectF(1.5, 1.5, 13.0, 13.0));
        pen(painter, frameEdge, 0.8);
        painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
        // Two field boxes, 2.4 high; the label lines to their left lie 1.2 below each box's top,
        // at its mid-height.
        for (qreal y : {6.0, 10.0})
            painter.drawRect(QRectF(6.5, y, 6.0, 2.4));
        pen(painter, textLine, 1.0);
        for (qreal y : {7.2, 11.2})
            painter.drawLine(QPointF(3.2, y), QPointF(5.2, y));
        break;
    case ToolPicture::ViewFile:
        drawWindow(painter, QRectF(1.5, 1.5, 13.0, 13.0));
        pen(painter, QColor(0x55, 0x55, 0x55), 0.9);
        // Lines at indents 3.5 and 5.5 look like indented text.
        for (auto [indent, y] : {std::pair{3.5, 6.2}, {5.5, 8.4}, {5.5, 10.6}, {3.5, 12.8}})
            painter.drawLine(QPointF(indent, y), QPointF(12.5, y));
        break;
    case ToolPicture::Arrange:
        drawWindow(painter, QRectF(1.0, 2.0, 5.5, 12.0));
        drawWindow(painter, QRectF(7.5, 2.0, 7.5, 8.0));
        break;
    }
}

} // namespace

QIcon toolIcon(ToolPicture picture)
{
    // The picture is captured by value, so the lambda does not depend on this call's argument
    // staying alive.
    return paintedIcon([picture](QPainter &painter) { drawPicture(painter, picture); });
}

} // namespace tarnwick
