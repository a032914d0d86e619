/*
 * Turns an IconDrawing into a QIcon whose engine runs the drawing again for each size, mode and
 * pixel ratio asked for, rather than storing pixmaps. paint fits the 16-unit design into the
 * largest centred square of the target, and both pixmap requests go through paint onto a
 * transparent pixmap. drawSheetOfPaper is a drawing step shared by such icons.
 */
#include "PaintedIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace tarnwick {

namespace {

constexpr qreal designSize = 16.0;

class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(IconDrawing drawing)
        : m_drawing(std::move(drawing))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The design is fitted to the shorter side and centred along the longer one. A 32 by 20
        // rectangle gives a side of 20, a shift of 6 to the right and a scale of 1.25.
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / designSize, side / designSize);
        // A disabled icon is the same drawing at lower opacity.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        m_drawing(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            // The painter lives only inside this block, so it has ended before the pixmap is given
            // its ratio and returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(), pixmap.size()), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // A vector drawing fills any size, so the size asked for is the size given.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_drawing); }

private:
    IconDrawing m_drawing;
};

} // namespace

QIcon paintedIcon(IconDrawing drawing)
{
    return QIcon(new PaintedIconEngine(std::move(drawing)));
}

void drawSheetOfPaper(QPainter &painter, const QRectF &sheet, int textLines)
{
    // The fold is 32 percent of the sheet's width. For the record icon's 9.5-wide sheet at top 3.5
    // this is 3.04, so its three text lines fall at y 8.74, 10.74 and 12.74.
    const qreal fold = sheet.width() * 0.32;
    const QPointF foldTop(sheet.right() - fold, sheet.top());
    const QPointF foldSide(sheet.right(), sheet.top() + fold);
    painter.setPen(QPen(QColor(0x5f, 0x6f, 0x86), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({sheet.topLeft(), foldTop, foldSide, sheet.bottomRight(), sheet.bottomLeft()}));
    painter.setBrush(QColor(0xdd, 0xe6, 0xf3));
    painter.drawPolygon(QPolygonF({foldTop, QPointF(foldTop.x(), foldSide.y()), foldSide}));
    painter.setPen(QPen(QColor(0x6f, 0x94, 0xcc), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < textLines; ++i) {
        const qreal y = sheet.top() + fold + 2.2 + i * 2.0;
        painter.drawLine(QPointF(sheet.left() + 1.8, y), QPointF(sheet.right() - 1.8, y));
    }
}

} // namespace tarnwick
