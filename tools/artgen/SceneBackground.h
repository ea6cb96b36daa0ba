#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace artgen {

// A raised frame `width` pixels wide inside `area`: light along the top and left, dark along the
// bottom and right, each fading from its edge colour at the outside towards `ground`.
void drawBevel(QPainter& p, const QRect& area, int width, const QColor& ground);

// The 784 x 510 scene behind everything, with the publisher's web address at the top.
void drawSceneBackground(QPainter& p);

} // namespace artgen
