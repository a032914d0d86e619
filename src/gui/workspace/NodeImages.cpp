/*
 * Paints the section tree's node pictures as vectors in a 16-unit square and caches them as icons.
 * Each NodeImage index picks an ImageDesign: a glyph (key, question, both, or record sheets),
 * whether a row of dots sits under it, and whether the grey inks are used. drawImage shrinks and
 * lifts the glyph through drawScaled when dots take the bottom row, and drawOverlay then strokes a
 * mark on top. nodeIcon hands both steps to paintedIcon once for each image and overlay pair, and
 * stateIcon draws the round marks that the tree's delegate paints before a node.
 */
#include "NodeImages.h"

#include "PaintedIcon.h"
#include "workspace/SectionNode.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tarnwick {

namespace {

// The colours of one drawing; grey versions mark alternatives not chosen.
struct Ink {
    QColor fill;
    QColor outline;
    // Only drawKey uses the shine; the question inks leave it as an invalid QColor.
    QColor shine;
};

const Ink goldKey{QColor(0xf4, 0xc4, 0x1c), QColor(0x8a, 0x64, 0x00), QColor(0xff, 0xf1, 0xa6)};
const Ink greyKey{QColor(0xcc, 0xcc, 0xcc), QColor(0x80, 0x80, 0x80), QColor(0xee, 0xee, 0xee)};
const Ink blueQuestion{QColor(0x3b, 0x80, 0xe6), QColor(0x12, 0x3f, 0x8c), QColor()};
const Ink greyQuestion{QColor(0xb4, 0xb4, 0xb4), QColor(0x74, 0x74, 0x74), QColor()};
const QColor dotColour(0x4a, 0x4a, 0x4a);
const QColor greyDotColour(0x9a, 0x9a, 0x9a);
const QColor overlayRed(0xd8, 0x1e, 0x1e);

// The key is a single path: the bow's ring united with the blade and its two teeth, with the hole
// cut out, so that one outline runs round the whole shape. A light arc on the bow and a line along
// the blade are stroked over it afterwards.
void drawKey(QPainter &painter, const Ink &ink)
{
    QPainterPath bow;
    bow.addEllipse(QPointF(4.5, 8.0), 4.0, 4.0);
    QPainterPath blade;
    blade.addRect(QRectF(7.8, 6.7, 7.7, 2.6));
    blade.addRect(QRectF(10.9, 9.0, 1.6, 2.7));
    blade.addRect(QRectF(13.6, 9.0, 1.9, 3.6));
    QPainterPath hole;
    hole.addEllipse(QPointF(3.5, 8.0), 1.45, 1.45);
    const QPainterPath key = bow.united(blade).subtracted(hole);

    painter.setPen(QPen(ink.outline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink.fill);
    painter.drawPath(key);
    painter.setPen(QPen(ink.shine, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, so this arc starts at 100 degrees and runs 80
    // degrees counter-clockwise, over the upper left of the bow, whose circle it shares.
    painter.drawArc(QRectF(1.6, 5.1, 5.8, 5.8), 100 * 16, 80 * 16);
    painter.drawLine(QPointF(8.6, 7.5), QPointF(14.7, 7.5));
}

void drawQuestion(QPainter &painter, const Ink &ink)
{
    QPainterPath hook;
    const QRectF circle(8.0 - 3.4, 5.5 - 3.4, 6.8, 6.8);
    hook.arcMoveTo(circle, 155);
    // The hook starts at 155 degrees on a circle of radius 3.4 round (8, 5.5), sweeps 245 degrees
    // clockwise and then drops straight to (8, 10.4). Stroking it first with the 3.7-wide outline
    // pen and then with the 2.0-wide fill pen leaves a border of 0.85 on each side.
    hook.arcTo(circle, 155, -245);
    hook.lineTo(8.0, 10.4);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink.outline, 3.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(hook);
    painter.setPen(QPen(ink.fill, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(hook);

    painter.setPen(QPen(ink.outline, 0.85));
    painter.setBrush(ink.fill);
    painter.drawEllipse(QPointF(8.0, 13.9), 1.55, 1.55);
}

void drawRecordSheets(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x5f, 0x6f, 0x86), 0.8));
    painter.setBrush(QColor(0xdd, 0xe6, 0xf3));
    painter.drawRect(QRectF(1.5, 1.5, 8.5, 11.0));
    drawSheetOfPaper(painter, QRectF(5.0, 3.5, 9.5, 11.5), 3);
}

void drawDots(QPainter &painter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The three dots on the line y = 14.6 fill the bottom row that areaAboveDots keeps free.
    for (qreal x : {3.5, 8.0, 12.5})
        painter.drawEllipse(QPointF(x, 14.6), 1.15, 1.15);
}

// Draws `glyph` into the given part of the 16-unit square.
template <class Glyph>
void drawScaled(QPainter &painter, const QRectF &area, Glyph glyph)
{
    // The transform is saved and restored, so the glyph's scaling does not carry into whatever is
    // drawn next.
    painter.save();
    painter.translate(area.topLeft());
    // For example, the area (-0.5, 4.5, 12, 12) gives a scale of 0.75, so the glyph's 16 units
    // land between x -0.5 and 11.5 and between y 4.5 and 16.5.
    painter.scale(area.width() / 16.0, area.height() / 16.0);
    glyph();
    painter.restore();
}

enum class Glyph { Key, Question, KeyQuestion, Record };

void drawGlyph(QPainter &painter, Glyph glyph, bool grey)
{
    const Ink &key = grey ? greyKey : goldKey;
    const Ink &question = grey ? greyQuestion : blueQuestion;
    switch (glyph) {
    case Glyph::Key:
        drawKey(painter, key);
        break;
    case Glyph::Question:
        drawQuestion(painter, question);
        break;
    case Glyph::KeyQuestion:
        // The key goes smaller to the lower left and the question to the upper right, each a
        // fitted copy of its own drawing; the question is drawn second, so it lies over the key
        // where they meet.
        drawScaled(painter, QRectF(-0.5, 4.5, 12.0, 12.0), [&] { drawKey(painter, key); });
        drawScaled(painter, QRectF(6.0, -0.5, 11.0, 11.0), [&] { drawQuestion(painter, question); });
        break;
    case Glyph::Record:
        drawRecordSheets(painter);
        break;
    }
}

struct ImageDesign {
    Glyph glyph;
    bool dots;
    bool grey;
};

// Where a drawing goes when the bottom row is left to the dots: each is
// fitted by its own extent, so that a flat key stays as large as it can.
QRectF areaAboveDots(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Key: return {0.0, -1.6, 16.0, 16.0};
    case Glyph::Question: return {2.0, -0.4, 12.5, 12.5};
    case Glyph::KeyQuestion: return {1.5, -0.3, 13.0, 13.0};
    case Glyph::Record: return {1.8, -0.6, 12.8, 12.8};
    }
    // Reached only for a value outside the enumeration; the empty rectangle scales the glyph down
    // to nothing.
    return {};
}

// Indexed by NodeImage. 12 and 13 are the overlays, drawn by drawOverlay.
constexpr std::array<ImageDesign, 16> imageDesigns{{
    {Glyph::Key, false, false},
    {Glyph::Question, false, false},
    {Glyph::KeyQuestion, false, false},
    {Glyph::Question, true, false},
    {Glyph::Key, true, false},
    {Glyph::KeyQuestion, true, false},
    {Glyph::Key, false, true},
    {Glyph::Question, false, true},
    {Glyph::KeyQuestion, false, true},
    {Glyph::Key, true, true},
    {Glyph::Question, true, true},
    {Glyph::KeyQuestion, true, true},
    {Glyph::Record, false, false},
    {Glyph::Record, false, false},
    {Glyph::Record, false, false},
    {Glyph::Record, true, false},
}};

void drawImage(QPainter &painter, int image)
{
    // An image outside the table draws nothing, so its icon shows only the overlay.
    if (image < 0 || image >= static_cast<int>(imageDesigns.size()))
        return;
    const auto &design = imageDesigns[static_cast<std::size_t>(image)];
    if (!design.dots) {
        drawGlyph(painter, design.glyph, design.grey);
        return;
    }
    // The drawing moves up and shrinks to leave the bottom row to the dots.
    drawScaled(painter, areaAboveDots(design.glyph), [&] { drawGlyph(painter, design.glyph, design.grey); });
    drawDots(painter, design.grey ? greyDotColour : dotColour);
}

// A red mark with a white halo, so that it reads over any drawing.
void strokeOverlay(QPainter &painter, const QPainterPath &path)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(overlayRed, 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// Overlay values other than NodeOverlay::Complete and NodeOverlay::Partial leave the image as it
// is. Complete strokes a tick over the lower right; Partial strokes a short upright line with a
// dot beneath it.
void drawOverlay(QPainter &painter, int overlay)
{
    QPainterPath mark;
    if (overlay == NodeOverlay::Complete) {
        mark.moveTo(7.6, 11.0);
        mark.lineTo(10.3, 14.0);
        mark.lineTo(15.0, 7.0);
        strokeOverlay(painter, mark);
        return;
    }
    if (overlay != NodeOverlay::Partial)
        return;
    mark.moveTo(13.2, 6.4);
    mark.lineTo(13.2, 10.6);
    strokeOverlay(painter, mark);
    painter.setPen(QPen(Qt::white, 0.9));
    painter.setBrush(overlayRed);
    painter.drawEllipse(QPointF(13.2, 13.9), 1.45, 1.45);
}

// Every state gets the shaded ring; only NodeState::Chosen adds the filled inner dot.
void drawStateMark(QPainter &painter, int state)
{
    QLinearGradient face(QPointF(0, 2.5), QPointF(0, 13.5));
    face.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    face.setColorAt(1, QColor(0xe2, 0xe2, 0xe2));
    painter.setPen(QPen(QColor(0x5c, 0x5c, 0x5c), 1.0));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(8.0, 8.0), 5.5, 5.5);
    if (state != NodeState::Chosen)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x5f, 0xbf));
    painter.drawEllipse(QPointF(8.0, 8.0), 2.9, 2.9);
}

} // namespace

QIcon nodeIcon(int image, int overlay)
{
    // The cache lasts for the whole run and is never cleared. Each distinct image and overlay pair
    // is painted into an icon once, and later calls return that stored icon.
    static QHash<QPair<int, int>, QIcon> icons;
    const auto key = qMakePair(image, overlay);
    auto found = icons.constFind(key);
    if (found != icons.constEnd())
        return *found;
    return icons.insert(key, paintedIcon([image, overlay](QPainter &painter) {
        drawImage(painter, image);
        drawOverlay(painter, overlay);
    })).value();
}

QIcon stateIcon(int state)
{
    // Both icons are built on the first call. Any state other than Chosen or Unchosen gets a null
    // icon.
    static const QIcon unchosen = paintedIcon([](QPainter &painter) { drawStateMark(painter, NodeState::Unchosen); });
    static const QIcon chosen = paintedIcon([](QPainter &painter) { drawStateMark(painter, NodeState::Chosen); });
    if (state == NodeState::Chosen)
        return chosen;
    return state == NodeState::Unchosen ? unchosen : QIcon();
}

} // namespace tarnwick
