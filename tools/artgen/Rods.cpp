#include "Rods.h"

#include "Colours.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainter>

namespace artgen {

int rodHeight(int cells)
{
    return static_cast<int>(kCellSize) * cells + 1;
}

void drawRod(QPainter& p, int cells)
{
    const qreal height = rodHeight(cells);
    p.fillRect(QRectF(0, 0, 10, height), colours::kScene);
    // Columns 1 to 7, one pixel clear of every edge so the rod meets the scene without a seam.
    const QRectF rod(1, 1, 7, height - 2);
    constexpr qreal kEndRadius = 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kRodOutline);
    p.drawRoundedRect(rod, kEndRadius, kEndRadius);

    const QRectF body = rod.adjusted(1, 0.5, 0, -0.5);
    QLinearGradient cylinder(body.left(), 0, body.right(), 0);
    cylinder.setColorAt(0.0, colours::kRodLight);
    cylinder.setColorAt(0.3, colours::kRodLight.lighter(125));
    cylinder.setColorAt(0.5, colours::kRodLight);
    cylinder.setColorAt(1.0, colours::kRodDeep);
    p.setBrush(cylinder);
    p.drawRoundedRect(body, 3, 3);
}

} // namespace artgen
