/*
 * Draws a small yellow key icon once and shows it on a fixed 16-pixel label used as a
 * mandatory-field mark.
 */
#include "MandatoryMark.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tarnwick {

namespace {

constexpr int markSize = 16;

QPixmap keyPixmap()
{
    QPixmap pixmap(markSize, markSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 90, 0), 1));
    painter.setBrush(QColor(250, 205, 30));

    QPainterPath key;
    key.addEllipse(QRectF(1.5, 4.5, 7, 7));
    key.addRect(QRectF(7.5, 7, 7, 2));
    key.addRect(QRectF(11, 9, 1.5, 2.5));
    key.addRect(QRectF(13, 9, 1.5, 3));
    // simplified() merges the overlapping shapes so no inner seams are stroked.
    painter.drawPath(key.simplified());
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(3.5, 6.5, 2.5, 3));
    return pixmap;
}

} // namespace

MandatoryMark::MandatoryMark(QWidget *parent)
    : QLabel(parent)
{
    // The pixmap is painted on first construction and shared by every later mark.
    static const QPixmap key = keyPixmap();
    setPixmap(key);
    setFixedSize(markSize, markSize);
}

} // namespace tarnwick
