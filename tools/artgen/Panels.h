#pragma once

#include <QRectF>

class QPainter;
class QString;

// The pictures with words that stand on the scene: the step and level panels, the name strip
// and the congratulation picture. Each is drawn in its own pixel coordinates. The words of the
// panels and of the congratulation picture are given, in any language; in English they fill the
// boxes below, and another language's words are lettered in the same style, inside the room that
// each picture leaves them (Lettering.h).
namespace artgen {

inline const QRectF kStepsWordBox{133, 12, 82, 20};
inline const QRectF kLevelWordBox{134, 13, 77, 18};
inline const QRectF kLevelCompleteBox{18, 22, 411, 31};

void drawStepPanel(QPainter& p, const QString& word);
void drawLevelPanel(QPainter& p, const QString& word);
void drawNameStrip(QPainter& p);
void drawCongratulations(QPainter& p, const QString& words);

} // namespace artgen
