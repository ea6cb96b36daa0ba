#pragma once

class QPainter;

// Pictures for the publisher's two other games, shown in the "Other games" windows, in the look
// of this game: the scene blue, the tiles and the glossy balls.
namespace artgen {

void drawMarblefallPromo(QPainter& p);
void drawHexaglowPromo(QPainter& p);

} // namespace artgen
