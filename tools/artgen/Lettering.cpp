#include "Lettering.h"

#include <QTransform>

namespace artgen {
namespace {

// Outlines are taken at a large size, where hinting no longer bends them, then scaled down.
constexpr int kOutlineSize = 200;

QPainterPath rawOutline(const QString& text, const QFont& font)
{
    QFont large = font;
    large.setPixelSize(kOutlineSize);
    QPainterPath path;
    path.addText(0, 0, large, text);
    return path;
}

QPainterPath mapInk(const QPainterPath& path, const QRectF& ink, const QRectF& target)
{
    QTransform transform;
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / ink.width(), target.height() / ink.height());
    transform.translate(-ink.left(), -ink.top());
    return transform.map(path);
}

} // namespace

QFont letteringFont(bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath textFillingBox(const QString& text, const QFont& font, const QRectF& box)
{
    const QPainterPath path = rawOutline(text, font);
    return mapInk(path, path.boundingRect(), box);
}

QPainterPath textOfHeight(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment)
{
    const QPainterPath path = rawOutline(text, font);
    const QRectF ink = path.boundingRect();
    const qreal width = ink.width() * box.height() / ink.height();
    qreal left = box.left();
    if (alignment & Qt::AlignRight) {
        left = box.right() - width;
    } else if (alignment & Qt::AlignHCenter) {
        left = box.center().x() - width / 2;
    }
    return mapInk(path, ink, QRectF(left, box.top(), width, box.height()));
}

namespace {

// How far a word may drop below the English baseline to keep its accents inside the room, and
// the steps of the search, in pixels and in shares of the width or the size.
constexpr qreal kMostLowered = 6;
constexpr qreal kLowerStep = 0.5;
constexpr qreal kCondenseStep = 0.01;
constexpr qreal kReduceStep = 0.01;
constexpr qreal kLeastSize = 0.25;

bool inside(const QPainterPath& path, const Room& room)
{
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            if (!room(point))
                return false;
        }
    }
    return true;
}

} // namespace

QPainterPath textInStyleOf(const QString& text, const QString& english, const QFont& font,
                           const QRectF& englishBox, const Room& room)
{
    const QRectF englishInk = rawOutline(english, font).boundingRect();
    const QPainterPath path = rawOutline(text, font);
    const qreal centre = path.boundingRect().center().x();
    const qreal scaleX = englishBox.width() / englishInk.width();
    const qreal scaleY = englishBox.height() / englishInk.height();
    // Placed by the middle of the capitals' band, which a reduced word keeps.
    const auto placed = [&](qreal width, qreal size, qreal lowered) {
        QTransform transform;
        transform.translate(englishBox.center().x(), englishBox.center().y() + lowered);
        transform.scale(scaleX * width * size, scaleY * size);
        transform.translate(-centre, -englishInk.center().y());
        return transform.map(path);
    };
    qreal width = 1;
    qreal size = 1;
    for (;;) {
        for (int step = 0; step * kLowerStep <= kMostLowered; ++step) {
            QPainterPath candidate = placed(width, size, step * kLowerStep);
            if (inside(candidate, room))
                return candidate;
        }
        if (width - kCondenseStep >= kMostCondensed)
            width -= kCondenseStep;
        else if (size - kReduceStep >= kLeastSize)
            size -= kReduceStep;
        else
            return placed(width, size, 0); // no room that a word could read in: the check says so
    }
}

} // namespace artgen
