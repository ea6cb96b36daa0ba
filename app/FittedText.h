#pragma once

#include <QFont>

class QLabel;
class QPlainTextEdit;

namespace glintrow {

// The fixed boxes of text were sized for English. A longer translation is set in a smaller size of
// the designed font, down to two thirds of it, until it fits on its lines and in its box; a text
// that fits keeps the designed font, so English shows exactly as designed.

// A one-line label: its text within its contents.
void fitLabel(QLabel* label, const QFont& designed);

// A box of lines without scroll bars: every line of its text on one line of the box, and all of
// them in sight.
void fitTextBox(QPlainTextEdit* box, const QFont& designed);

} // namespace glintrow
