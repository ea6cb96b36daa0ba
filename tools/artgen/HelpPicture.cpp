#include "HelpPicture.h"

#include "Colours.h"
#include "Tiles.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace artgen {
namespace {

constexpr qreal kBoardSize = 80;
constexpr qreal kSmallCell = 26; // three cells and a one-pixel frame make the 80-pixel board

// Rows top to bottom, cells left to right: B blue, O orange, G green, X the selected green piece.
struct HelpBoard {
    QPointF topLeft;
    std::array<const char*, 3> rows;
    QPoint arrow; // direction of the red arrow from the X in columns and rows; (0, 0) for none
};

const std::array<HelpBoard, 7> kBoards{{
    {{29, 28}, {"BXG", "OOG", "BBO"}, {-1, 1}},
    {{161, 71}, {"BOG", "XOG", "BBO"}, {1, 1}},
    {{161, 160}, {"BOG", "BOG", "BXO"}, {0, 0}},
    {{161, 250}, {"BOX", "BOG", "BGO"}, {-1, 1}},
    {{161, 339}, {"BOO", "BXG", "BGO"}, {0, 0}},
    {{161, 428}, {"BOO", "BGX", "BGO"}, {-1, -1}},
    {{289, 28}, {"BGO", "BGO", "BGO"}, {0, 0}},
}};

int valueOf(char piece)
{
    switch (piece) {
    case 'B':
        return colours::kBlue;
    case 'O':
        return colours::kOrange;
    default:
        return colours::kGreen;
    }
}

QRectF smallCell(const QPointF& board, int column, int row)
{
    return {board.x() + 1 + column * kSmallCell, board.y() + 1 + row * kSmallCell, kSmallCell, kSmallCell};
}

void drawArrowHead(QPainter& p, const QLineF& shaft, qreal length, qreal halfWidth, const QColor& colour)
{
    const QLineF back = QLineF(shaft.p2(), shaft.p1()).unitVector();
    const QPointF along = (back.p2() - back.p1()) * length;
    const QPointF across(-along.y() * halfWidth / length, along.x() * halfWidth / length);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({shaft.p2(), shaft.p2() + along + across, shaft.p2() + along - across}));
}

// The short red arrow from the crossed piece towards the neighbour it swaps with.
void drawSwapArrow(QPainter& p, const QRectF& from, QPoint direction)
{
    const QPointF step(direction.x() * kSmallCell, direction.y() * kSmallCell);
    const QLineF shaft(from.center() + step * 0.15, from.center() + step * 0.8);
    p.setPen(QPen(colours::kHelpArrow, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(shaft.p1(), shaft.pointAt(0.75)));
    drawArrowHead(p, shaft, 8, 4.5, colours::kHelpArrow);
}

void drawBoard(QPainter& p, const HelpBoard& board)
{
    p.fillRect(QRectF(board.topLeft, QSizeF(kBoardSize, kBoardSize)), colours::kTileFrame);
    QRectF crossed;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const char piece = board.rows.at(static_cast<std::size_t>(row))[column];
            const QRectF cell = smallCell(board.topLeft, column, row);
            drawPiece(p, cell, valueOf(piece), piece == 'X');
            if (piece == 'X') {
                crossed = cell;
            }
        }
    }
    if (!board.arrow.isNull()) {
        drawSwapArrow(p, crossed, board.arrow);
    }
}

// The white dashed double line: down from the start board, round the column of intermediate
// boards, up to the goal board.
void drawRoute(QPainter& p)
{
    const qreal left = kBoards.front().topLeft.x() + kBoardSize / 2;
    const qreal right = kBoards.back().topLeft.x() + kBoardSize / 2;
    const qreal top = kBoards.front().topLeft.y() + kBoardSize + 4;
    constexpr qreal kBottom = 514, kCorner = 12, kArrowTip = 110, kArrowLength = 14;
    QPainterPath route(QPointF(left, top));
    route.lineTo(left, kBottom - kCorner);
    route.quadTo(left, kBottom, left + kCorner, kBottom);
    route.lineTo(right - kCorner, kBottom);
    route.quadTo(right, kBottom, right, kBottom - kCorner);
    route.lineTo(right, kArrowTip + kArrowLength);

    // A wide white dashed stroke, hollowed by a narrow stroke of the ground with the same dashes.
    const auto dashed = [](const QColor& colour, qreal width) {
        QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({9 / width, 5 / width});
        return pen;
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(dashed(Qt::white, 6));
    p.drawPath(route);
    p.setPen(dashed(colours::kHelpGround, 2));
    p.drawPath(route);
    drawArrowHead(p, QLineF(right, kArrowTip + kArrowLength + 1, right, kArrowTip), kArrowLength, 8,
                  Qt::white);
}

} // namespace

void drawHelpPicture(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 400, 520), colours::kHelpGround);
    drawRoute(p);
    for (const HelpBoard& board : kBoards) {
        drawBoard(p, board);
    }
}

} // namespace artgen
