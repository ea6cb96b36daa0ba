#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

// Words in the pictures are filled outlines, placed by the extent of their ink: the pictures give
// each word's box in pixels, and outlines look the same at 1x and at 2x.
namespace artgen {

// Bold (and optionally italic) sans serif, as the pictures' lettering asks for.
QFont letteringFont(bool italic);

// The outline of `text`, stretched so that its ink fills `box` exactly.
QPainterPath textFillingBox(const QString& text, const QFont& font, const QRectF& box);

// The outline of `text` scaled to the height of `box` in its own proportions, its ink placed
// against the box's left, right or centre as `alignment` says.
QPainterPath textOfHeight(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment);

// Whether a point of a word's outline, in the picture's pixels, lies where the word may go.
using Room = std::function<bool(const QPointF&)>;

// The outline of `text` lettered as `english` is when it fills `englishBox`: its capitals as high
// and as wide, on the same baseline, centred on the box. Where that leaves `room`, the text is
// condensed, down to kMostCondensed of its width, then also lowered a little below the line and
// reduced in size, until every point of its outline lies in `room`.
inline constexpr qreal kMostCondensed = 0.8;
QPainterPath textInStyleOf(const QString& text, const QString& english, const QFont& font,
                           const QRectF& englishBox, const Room& room);

} // namespace artgen
