/*
 * Draws the icon as a selected blue piece over the whole square, its frame set to size / kCellSize
 * but at least one pixel.
 */
#include "Icons.h"

#include "Colours.h"
#include "Tiles.h"

#include <QPainter>

#include <algorithm>

namespace artgen {

void drawIconMotif(QPainter& p, int size)
{
    const qreal frame = std::max<qreal>(1, size / kCellSize);
    drawPiece(p, QRectF(0, 0, size, size), colours::kBlue, true, frame);
}

} // namespace artgen
