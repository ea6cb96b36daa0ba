#include "Shapes.h"

#include "Colours.h"
#include "Tiles.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// In pixels of the 64-pixel cell. The glyphs are about 24 to 30 pixels across with their edge, as
// bold as the ball allows while the X's arms still reach past them.
constexpr qreal kEdge = 2.5; // the dark edge outside the white outline

QPointF centreOf(const QRectF& cell)
{
    return cell.center();
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

QPainterPath circle()
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 11.5, 11.5);
    return path;
}

// Pointing up, its box centred on the ball: the base is as wide as the triangle is tall.
QPainterPath triangle()
{
    return polygon({{0, -12.5}, {13, 10.5}, {-13, 10.5}});
}

QPainterPath square()
{
    return polygon({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
}

QPainterPath heart()
{
    QPainterPath path(QPointF(0, 12.5));
    path.cubicTo(QPointF(-6, 7), QPointF(-14, 1), QPointF(-13.5, -5.5));
    path.cubicTo(QPointF(-13, -12.5), QPointF(-3.5, -13.5), QPointF(0, -6.5));
    path.cubicTo(QPointF(3.5, -13.5), QPointF(13, -12.5), QPointF(13.5, -5.5));
    path.cubicTo(QPointF(14, 1), QPointF(6, 7), QPointF(0, 12.5));
    path.closeSubpath();
    return path;
}

// Five points, its inner corners at half the outer radius so the arms stay fat.
QPainterPath star()
{
    constexpr qreal outer = 14.5;
    constexpr qreal inner = 7.0;
    QPolygonF corners;
    for (int k = 0; k < 10; ++k) {
        const qreal angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const qreal radius = k % 2 == 0 ? outer : inner;
        corners << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 1.5);
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath diamond()
{
    return polygon({{0, -14}, {12, 0}, {0, 14}, {-12, 0}});
}

QPainterPath glyphAtOrigin(int value)
{
    switch (value) {
    case 0:
        return circle();
    case 1:
        return triangle();
    case 2:
        return square();
    case 3:
        return heart();
    case 4:
        return star();
    default:
        return diamond();
    }
}

} // namespace

QPainterPath glyphOutline(const QRectF& cell, int value)
{
    const qreal unit = cell.width() / kCellSize;
    QTransform place;
    place.translate(centreOf(cell).x(), centreOf(cell).y());
    place.scale(unit, unit);
    return place.map(glyphAtOrigin(value));
}

void drawGlyph(QPainter& p, const QRectF& cell, int value)
{
    const qreal unit = cell.width() / kCellSize;
    const QPainterPath outline = glyphOutline(cell, value);
    // The edge is a stroke twice its width, half of it then covered by the white inside.
    p.setPen(QPen(colours::kGlyphEdge, 2 * kEdge * unit, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kGlyphFill);
    p.drawPath(outline);
}

void drawShapedPiece(QPainter& p, const QRectF& cell, int value, bool captured)
{
    drawTile(p, cell);
    p.save();
    p.setClipRect(cell.adjusted(1, 1, -1, -1));
    drawBall(p, cell, value);
    // The glyph lies over the X, so the X's arms reach out beyond it and the glyph stays whole.
    if (captured) {
        drawCross(p, cell, CrossEdge::Dark);
    }
    drawGlyph(p, cell, value);
    p.restore();
}

} // namespace artgen
