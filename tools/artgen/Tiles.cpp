#include "Tiles.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace artgen {
namespace {

// Proportions of the 64-pixel cell.
constexpr qreal kTileRadius = 9;
constexpr qreal kBallRadius = 27;
constexpr qreal kLightOffset = 12; // how far up-left of the centre the light falls on the ball
const QRectF kCrossBox{12, 12, 38, 34};
constexpr qreal kCrossBar = 12;
constexpr qreal kDarkCrossEdge = 2;

qreal unitOf(const QRectF& cell)
{
    return cell.width() / kCellSize;
}

QColor mixed(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A soft shade on the tile below and right of the ball, so the ball sits on it.
void drawBallShadow(QPainter& p, const QPointF& centre, qreal unit)
{
    const QPointF shadowCentre = centre + QPointF(1.5, 1.5) * unit;
    const qreal shadowRadius = (kBallRadius + 2.5) * unit;
    QRadialGradient shadow(shadowCentre, shadowRadius);
    shadow.setColorAt(0.8, QColor(0, 40, 60, 70));
    shadow.setColorAt(1.0, QColor(0, 40, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(shadowCentre, shadowRadius, shadowRadius);
}

// White sheen on the lit side: what makes the ball look glossy rather than matt.
void drawSpecular(QPainter& p, const QPointF& centre, qreal unit)
{
    const QPointF spot = centre + QPointF(-9.5 * unit, -11 * unit);
    QRadialGradient sheen(spot, 10 * unit);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 200));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 90));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(spot, 11 * unit, 8.5 * unit);
}

QPainterPath crossOutline(const QRectF& box, qreal bar)
{
    // Each bar runs corner to corner and is cut square by the box, as a bold letter X.
    QPainterPathStroker stroker;
    stroker.setWidth(bar);
    stroker.setCapStyle(Qt::FlatCap);
    const QPointF overshootX(box.width() * 0.3, box.height() * 0.3);
    const QPointF overshootY(-box.width() * 0.3, box.height() * 0.3);
    QPainterPath down(box.topLeft() - overshootX);
    down.lineTo(box.bottomRight() + overshootX);
    QPainterPath up(box.topRight() - overshootY);
    up.lineTo(box.bottomLeft() + overshootY);
    QPainterPath bounds;
    bounds.addRect(box);
    return stroker.createStroke(down).united(stroker.createStroke(up)).intersected(bounds);
}

} // namespace

void drawTile(QPainter& p, const QRectF& cell, qreal frameWidth)
{
    p.fillRect(cell, colours::kTileFrame);
    const QRectF face = cell.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0.0, colours::kTileLight);
    shade.setColorAt(0.35, colours::kTileLight);
    shade.setColorAt(1.0, colours::kTileShade);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    const qreal radius = kTileRadius * unitOf(cell);
    p.drawRoundedRect(face, radius, radius);
}

void drawBall(QPainter& p, const QRectF& cell, int value)
{
    const colours::BallColours& c = colours::kBalls.at(static_cast<std::size_t>(value));
    const qreal unit = unitOf(cell);
    const QPointF centre = cell.center();
    const qreal radius = kBallRadius * unit;
    drawBallShadow(p, centre, unit);

    // The focal point sits up-left, so the middle colour lands on the ball's centre and the
    // far rim turns dark.
    QRadialGradient body(centre, radius, centre - QPointF(kLightOffset, kLightOffset) * unit);
    body.setColorAt(0.0, mixed(c.highlight, Qt::white, 0.3));
    body.setColorAt(0.14, c.highlight);
    body.setColorAt(0.33, c.middle);
    body.setColorAt(0.5, c.middle);
    body.setColorAt(0.9, c.dark);
    body.setColorAt(1.0, mixed(c.dark, Qt::black, 0.15));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    drawSpecular(p, centre, unit);
}

QRectF crossBounds(const QRectF& cell)
{
    const qreal unit = unitOf(cell);
    return {cell.left() + kCrossBox.left() * unit, cell.top() + kCrossBox.top() * unit,
            kCrossBox.width() * unit, kCrossBox.height() * unit};
}

void drawCross(QPainter& p, const QRectF& cell, CrossEdge edge)
{
    const qreal unit = unitOf(cell);
    const QRectF box = crossBounds(cell);
    QLinearGradient fill(box.topLeft(), box.center());
    fill.setColorAt(0.0, colours::kCrossLight);
    fill.setColorAt(1.0, colours::kCrossMiddle);
    // A thin darker edge keeps the X readable on the golden ball too; the dark one, on every ball.
    const qreal edgeWidth = (edge == CrossEdge::Thin ? 0.8 : kDarkCrossEdge) * unit;
    p.setPen(edge == CrossEdge::Thin
                 ? QPen(QColor(0x8A, 0x78, 0x10, 150), edgeWidth)
                 : QPen(colours::kGlyphEdge, edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(fill);
    const qreal inset = edgeWidth / 2; // keeps the edge line inside the X's box
    p.drawPath(crossOutline(box.adjusted(inset, inset, -inset, -inset), kCrossBar * unit));
}

void drawPiece(QPainter& p, const QRectF& cell, int value, bool captured, qreal frameWidth)
{
    drawTile(p, cell, frameWidth);
    // Nothing of the ball may reach the frame: the frames of neighbouring cells form the grid.
    p.save();
    p.setClipRect(cell.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth));
    drawBall(p, cell, value);
    if (captured) {
        drawCross(p, cell);
    }
    p.restore();
}

} // namespace artgen
