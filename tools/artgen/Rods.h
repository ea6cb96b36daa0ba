#pragma once

class QPainter;

namespace artgen {

// The rod standing between the boards, as tall as a board of `cells` cells plus one pixel.
int rodHeight(int cells);
void drawRod(QPainter& p, int cells);

} // namespace artgen
