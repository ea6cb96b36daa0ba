#pragma once

#include <QFont>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace glintrow {

// The fixed boxes of text were sized for English. A longer translation is set in a smaller size of
// the designed font, down to two thirds of it, until it fits on its lines and in its box; a text
// that fits keeps the designed font, so English shows exactly as designed.

// A one-line label: its text within its contents.
void fitLabel(QLabel* label, const QFont& designed);

// A box of lines without scroll bars: shows `lines`, each ending in a line break, every one on one
// line of the box and all of them in sight.
void setFittedLines(QPlainTextEdit* box, const QStringList& lines, const QFont& designed);

} // namespace glintrow
