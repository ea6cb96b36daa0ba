#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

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

} // namespace artgen
