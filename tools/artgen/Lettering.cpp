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

} // namespace artgen
