#pragma once

class QPainter;

// The pictures with words that stand on the scene: the step and level panels, the name strip
// and the congratulation picture. Each is drawn in its own pixel coordinates.
namespace artgen {

void drawStepPanel(QPainter& p);
void drawLevelPanel(QPainter& p);
void drawNameStrip(QPainter& p);
void drawCongratulations(QPainter& p);

} // namespace artgen
