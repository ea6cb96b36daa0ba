#pragma once

class QPainter;

namespace artgen {

// The 400 x 520 how-to-play picture: seven small 3 x 3 boards walking a green piece from the
// start arrangement to the goal, with no text.
void drawHelpPicture(QPainter& p);

} // namespace artgen
