#include "SceneBackground.h"

#include "Colours.h"
#include "Lettering.h"
#include "Publisher.h"

#include <QPainter>
#include <QPolygonF>

namespace artgen {
namespace {

QColor blend(const QColor& from, const QColor& to, qreal t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

// One ring of the bevel, `r` pixels in from the outside; the corners are mitred.
void drawBevelRing(QPainter& p, const QRectF& a, qreal r, const QColor& light, const QColor& dark)
{
    const qreal l = a.left() + r, t = a.top() + r, rt = a.right() - r, b = a.bottom() - r;
    p.setBrush(light);
    p.drawPolygon(QPolygonF({{l, t}, {rt, t}, {rt - 1, t + 1}, {l + 1, t + 1}}));
    p.drawPolygon(QPolygonF({{l, t}, {l + 1, t + 1}, {l + 1, b - 1}, {l, b}}));
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({{l, b}, {l + 1, b - 1}, {rt - 1, b - 1}, {rt, b}}));
    p.drawPolygon(QPolygonF({{rt, t}, {rt, b}, {rt - 1, b - 1}, {rt - 1, t + 1}}));
}

} // namespace

void drawBevel(QPainter& p, const QRect& area, int width, const QColor& ground)
{
    p.save();
    // Rings meet along the mitres; antialiasing would let the ground show through those seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const QRectF outer(area);
    for (int r = 0; r < width; ++r) {
        const qreal toGround = static_cast<qreal>(r) / width;
        drawBevelRing(p, outer, r, blend(colours::kSceneBevelLight, ground, toGround),
                      blend(colours::kSceneBevelDark, ground, toGround));
    }
    p.restore();
}

void drawSceneBackground(QPainter& p)
{
    const QRect scene(0, 0, 784, 510);
    p.fillRect(scene, colours::kScene);
    drawBevel(p, scene, 4, colours::kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QString address = QString::fromLatin1(glintrow::publisher::kWebAddress).toUpper();
    // Centred on the scene, in the strip above the boards.
    constexpr qreal kWidth = 173;
    p.drawPath(textFillingBox(address, letteringFont(false),
                              QRectF(scene.width() / 2.0 - kWidth / 2, 7, kWidth, 11)));
}

} // namespace artgen
