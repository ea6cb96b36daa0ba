#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;

// The second set of pieces, for players who cannot tell the balls' colours apart: every piece value
// carries a glyph of its own outline on its ball, and the selected piece's X has a dark edge.
namespace artgen {

// The outline of the glyph of piece value `value` on a ball in `cell`, without its dark edge:
// circle, triangle, square, heart, star and diamond for the values 0 to 5.
QPainterPath glyphOutline(const QRectF& cell, int value);

// The glyph: white, with a dark edge around it that keeps it apart from the light balls.
void drawGlyph(QPainter& p, const QRectF& cell, int value);

// The piece with its glyph; a captured one also carries the X, edged dark, over the glyph.
void drawShapedPiece(QPainter& p, const QRectF& cell, int value, bool captured);

} // namespace artgen
