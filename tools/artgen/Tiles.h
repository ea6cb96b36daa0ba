#pragma once

#include <QRectF>

class QPainter;

// The board's cell in any size: drawn in the proportions of the 64-pixel cell, so the game's
// pieces, the help picture's small boards, the icons and the promotional pictures look alike.
namespace artgen {

inline constexpr qreal kCellSize = 64;

// The teal-framed pale cyan tile. The frame stays `frameWidth` thick whatever the cell's size,
// so neighbouring cells always show a two-frame grid line between them.
void drawTile(QPainter& p, const QRectF& cell, qreal frameWidth = 1);

// The glossy ball of piece value `value`, lit from the upper left.
void drawBall(QPainter& p, const QRectF& cell, int value);

// How the X is edged: a thin golden line as the game has always drawn it, or a dark one that stands
// out on every ball (the shapes set).
enum class CrossEdge { Thin, Dark };

// The pale-yellow X of the selected piece.
void drawCross(QPainter& p, const QRectF& cell, CrossEdge edge = CrossEdge::Thin);

// The region the X may touch, so that a plain and a highlighted piece differ only inside it.
QRectF crossBounds(const QRectF& cell);

void drawPiece(QPainter& p, const QRectF& cell, int value, bool captured, qreal frameWidth = 1);

} // namespace artgen
