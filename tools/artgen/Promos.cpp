/*
 * Draws the two promotional pictures at 480 x 300. Each one lays the bevelled scene ground first,
 * then its game board, then its title last, so the title stands over the board. The marble picture
 * builds a square well from this game's tiles and balls, with two rods at its sides and two
 * falling balls. The hexagon picture lays an offset grid of hexagonal tiles, some lit with a glow.
 * Everything is painted in order, with later shapes covering earlier ones; the functions rely on
 * that order to hide parts of the shapes beneath.
 */
#include "Promos.h"

#include "Colours.h"
#include "Lettering.h"
#include "Publisher.h"
#include "SceneBackground.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace artgen {
namespace {

const QRect kPromo{0, 0, 480, 300};

void drawGround(QPainter& p)
{
    p.fillRect(kPromo, colours::kScene);
    drawBevel(p, kPromo, 4, colours::kScene);
}

// The title in the panels' lettering, with a soft shadow to lift it off the ground.
void drawTitle(QPainter& p, const char* title, const QRectF& box)
{
    // The title is upper-cased and stretched so that its ink fills the box exactly, whatever its
    // length.
    const QPainterPath text = textFillingBox(QString::fromUtf8(title).toUpper(), letteringFont(true), box);
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kRodOutline);
    // The shadow is drawn first, two pixels down and right, so the white text covers all of it
    // except a lower-right edge.
    p.drawPath(text.translated(2, 2));
    p.setBrush(Qt::white);
    p.drawPath(text);
}

// A rod like the separator's, standing at `x` from `top` to `bottom`.
void drawRodAt(QPainter& p, qreal x, qreal top, qreal bottom)
{
    const QRectF rod(x, top, 7, bottom - top);
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kRodOutline);
    p.drawRoundedRect(rod, 3.5, 3.5);
    // The gradient starts one pixel in, where the body below begins. That leaves a one-pixel strip
    // of outline on the left and half a pixel at each end.
    QLinearGradient cylinder(rod.left() + 1, 0, rod.right(), 0);
    cylinder.setColorAt(0.0, colours::kRodLight);
    cylinder.setColorAt(0.3, colours::kRodLight.lighter(125));
    cylinder.setColorAt(1.0, colours::kRodDeep);
    p.setBrush(cylinder);
    p.drawRoundedRect(rod.adjusted(1, 0.5, 0, -0.5), 3, 3);
}

// Streaks above a falling marble: it is on its way down.
void drawFallStreaks(QPainter& p, const QRectF& ball)
{
    for (int k = 0; k < 3; ++k) {
        // Three streaks, a quarter of the ball's width apart. The middle one is longer: 1.1 times
        // the ball's height against 0.7.
        const qreal x = ball.center().x() + (k - 1) * ball.width() * 0.25;
        const qreal length = ball.height() * (k == 1 ? 1.1 : 0.7);
        QLinearGradient fade(x, ball.top() - length, x, ball.top() + 4);
        fade.setColorAt(0.0, QColor(255, 255, 255, 0));
        fade.setColorAt(1.0, QColor(255, 255, 255, 200));
        p.setPen(QPen(QBrush(fade), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Each line ends two pixels into the ball's top and fades from clear to mostly opaque
        // white. The ball is drawn after it, so the streak seems to run out of the ball.
        p.drawLine(QPointF(x, ball.top() - length), QPointF(x, ball.top() + 2));
    }
}

void drawMarbleWell(QPainter& p)
{
    constexpr int kColumns = 8, kRows = 5;
    constexpr qreal kCell = 30, kLeft = 120, kTop = 130;
    // Rows top to bottom, '.' an empty cell; the bottom row is one colour: a matched row.
    constexpr std::array<const char*, kRows> kWell{"........", "........", "..1...4.", "30152.13",
                                                   "22222222"};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRectF cell(kLeft + column * kCell, kTop + row * kCell, kCell, kCell);
            drawTile(p, cell);
            const char piece = kWell.at(static_cast<std::size_t>(row))[column];
            if (piece != '.') {
                // The digit's character value minus '0' gives the piece value passed to drawBall.
                drawBall(p, cell, piece - '0');
            }
        }
    }
    // The well spans 120 to 360 across and 130 to 280 down. The rods stand at 110 and at 363, each
    // 7 wide and 3 pixels clear of the tiles. They rise from 70, above the well, so they flank the
    // falling ball too.
    drawRodAt(p, kLeft - 10, 70, kTop + kRows * kCell + 1);
    drawRodAt(p, kLeft + kColumns * kCell + 3, 70, kTop + kRows * kCell + 1);

    // In column 5, at y 74 to 104, this ball hangs above the well's top row at 130.
    const QRectF falling(kLeft + 5 * kCell, 74, kCell, kCell);
    drawFallStreaks(p, falling);
    drawBall(p, falling, 3);
    // Lowered by 0.55 of a cell, this ball overlaps rows 0 and 1 of column 2, above the '1' piece
    // in row 2.
    const QRectF dropping(kLeft + 2 * kCell, kTop + 0.55 * kCell, kCell, kCell);
    drawFallStreaks(p, dropping);
    drawBall(p, dropping, 4);
}

QPolygonF hexagon(const QPointF& centre, qreal radius)
{
    QPolygonF corners;
    for (int k = 0; k < 6; ++k) {
        // The corners start at angle 0, so the hexagon has a corner at its left and right and flat
        // edges at top and bottom. Its columns interlock at 1.5 radii apart, with rows √3 radii
        // apart.
        const qreal angle = k * M_PI / 3;
        corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

// A hexagonal tile; a lit one glows and holds a golden ball, an unlit one a grey ball.
void drawHexCell(QPainter& p, const QPointF& centre, qreal radius, bool lit)
{
    if (lit) {
        // The glow is drawn before the tile. The tile covers its centre, so only the halo outside
        // the hexagon shows, fading out by 1.4 radii.
        QRadialGradient glow(centre, radius * 1.4);
        glow.setColorAt(0.6, QColor(0xFF, 0xF4, 0x90, 150));
        glow.setColorAt(1.0, QColor(0xFF, 0xF4, 0x90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, radius * 1.4, radius * 1.4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kTileFrame);
    p.drawPolygon(hexagon(centre, radius));
    // Inset by 1.5 pixels, the face leaves a ring of the frame colour round the tile.
    const QPolygonF face = hexagon(centre, radius - 1.5);
    QLinearGradient shade(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
    shade.setColorAt(0.0, lit ? QColor(0xFF, 0xFB, 0xD0) : colours::kTileLight);
    shade.setColorAt(1.0, lit ? QColor(0xF6, 0xE0, 0x70) : colours::kTileShade);
    p.setBrush(shade);
    p.drawPolygon(face);
    // With radius 24 the ball is 36 pixels across. That fits inside the hexagon's flat-to-flat
    // width of about 41.6.
    const qreal ball = radius * 1.5;
    drawBall(p, QRectF(centre.x() - ball / 2, centre.y() - ball / 2, ball, ball),
             lit ? colours::kYellow : colours::kGrey);
}

void drawHoneycomb(QPainter& p)
{
    constexpr int kColumns = 8, kRows = 4;
    constexpr qreal kRadius = 24, kLeft = 90 + kRadius, kTop = 84;
    const qreal rowHeight = std::sqrt(3.0) * kRadius;
    // Which hexagons are already lit, column by column.
    constexpr std::array<const char*, kColumns> kLit{"1100", "1110", "0110", "1011",
                                                     "0111", "0011", "1001", "0001"};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Odd columns drop by half a row so they nest between their neighbours. Example:
            // column 0, row 0 sits at y ≈ 104.8. The lowest centre, column 7 and row 3, sits at ≈
            // 250.3, and its tile ends near 271, inside the picture.
            const qreal y = kTop + rowHeight / 2 + row * rowHeight + (column % 2) * rowHeight / 2;
            const bool lit = kLit.at(static_cast<std::size_t>(column))[row] == '1';
            // The columns are 36 apart from x 114. The last centre is at 366, so the tiles span
            // about 90 to 390, centred on the 480-pixel width.
            drawHexCell(p, QPointF(kLeft + column * 1.5 * kRadius, y), kRadius, lit);
        }
    }
}

} // namespace

void drawMarblefallPromo(QPainter& p)
{
    drawGround(p);
    drawMarbleWell(p);
    // The title comes from the first entry of the publisher's list of other games; the hexagon
    // picture takes the second.
    drawTitle(p, glintrow::publisher::kOtherGames[0].title, QRectF(90, 16, 300, 36));
}

void drawHexaglowPromo(QPainter& p)
{
    drawGround(p);
    drawHoneycomb(p);
    drawTitle(p, glintrow::publisher::kOtherGames[1].title, QRectF(115, 16, 250, 36));
}

} // namespace artgen
