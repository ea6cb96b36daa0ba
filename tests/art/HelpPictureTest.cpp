// The how-to-play picture: seven small boards that must show the worked example exactly.

#include "PictureColours.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

using art_test::colourAround;
using art_test::colourDistance;
using art_test::loadPicture;

namespace {

constexpr int kSmallCell = 26; // 3 cells and a 1-pixel frame make each 80-pixel board

// Rows top to bottom, cells left to right: B blue, O orange, G green, X the selected green piece.
struct HelpBoard {
    const char* name;
    QPoint topLeft;
    std::array<const char*, 3> rows;
    QPoint arrow; // from the X, in cells; (0, 0) for no arrow
};

const std::array<HelpBoard, 7> kBoards{{
    {"start", {29, 28}, {"BXG", "OOG", "BBO"}, {-1, 1}},
    {"1st", {161, 71}, {"BOG", "XOG", "BBO"}, {1, 1}},
    {"2nd", {161, 160}, {"BOG", "BOG", "BXO"}, {0, 0}},
    {"3rd", {161, 250}, {"BOX", "BOG", "BGO"}, {-1, 1}},
    {"4th", {161, 339}, {"BOO", "BXG", "BGO"}, {0, 0}},
    {"5th", {161, 428}, {"BOO", "BGX", "BGO"}, {-1, -1}},
    {"goal", {289, 28}, {"BGO", "BGO", "BGO"}, {0, 0}},
}};

struct Kind {
    char letter;
    QColor colour;
};

namespace colours = glintrow::colours;

// What a small cell's centre shows: a ball's middle colour, or the X over it.
const std::array<Kind, 4> kKinds{{
    {'B', colours::kBalls.at(colours::kBlue).middle},
    {'O', colours::kBalls.at(colours::kOrange).middle},
    {'G', colours::kBalls.at(colours::kGreen).middle},
    {'X', colours::kCrossMiddle},
}};

char classify(const QColor& colour)
{
    for (const Kind& kind : kKinds) {
        if (colourDistance(colour, kind.colour) <= 40) {
            return kind.letter;
        }
    }
    return '?';
}

QPoint cellCentre(const HelpBoard& board, int column, int row)
{
    return board.topLeft +
           QPoint(1 + column * kSmallCell + kSmallCell / 2, 1 + row * kSmallCell + kSmallCell / 2);
}

QString readBoard(const QImage& help, const HelpBoard& board, int scale)
{
    QString rows;
    for (int row = 0; row < 3; ++row) {
        rows += row > 0 ? QStringLiteral(" ") : QString();
        for (int column = 0; column < 3; ++column) {
            const QPoint centre = cellCentre(board, column, row);
            rows += QChar::fromLatin1(classify(colourAround(help, centre.x(), centre.y(), scale)));
        }
    }
    return rows;
}

QPoint crossedCell(const HelpBoard& board)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (board.rows.at(row)[column] == 'X') {
                return {column, row};
            }
        }
    }
    return {-1, -1};
}

// The arrow's red, told apart from the dark side of the orange balls by its lack of green.
bool isRed(const QColor& c)
{
    return c.red() > 170 && c.green() < 50 && c.blue() < 80;
}

int redPixelsOnBoard(const QImage& help, const HelpBoard& board, int scale)
{
    int count = 0;
    for (int y = board.topLeft.y() * scale; y < (board.topLeft.y() + 80) * scale; ++y) {
        for (int x = board.topLeft.x() * scale; x < (board.topLeft.x() + 80) * scale; ++x) {
            count += isRed(help.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(HelpPicture, eachBoardHoldsTheWorkedExamplesPieces)
{
    for (int scale : {1, 2}) {
        const QImage help = loadPicture(QStringLiteral("help"), scale);
        ASSERT_FALSE(help.isNull());
        for (const HelpBoard& board : kBoards) {
            SCOPED_TRACE(QStringLiteral("%1 board at %2x").arg(board.name).arg(scale).toStdString());
            const QString expected =
                QStringLiteral("%1 %2 %3").arg(board.rows[0], board.rows[1], board.rows[2]);
            EXPECT_EQ(readBoard(help, board, scale).toStdString(), expected.toStdString());
        }
    }
}

TEST(HelpPicture, redArrowsPointFromTheXToTheSwappedNeighbourOnlyWhereTheExampleHasThem)
{
    for (int scale : {1, 2}) {
        const QImage help = loadPicture(QStringLiteral("help"), scale);
        for (const HelpBoard& board : kBoards) {
            SCOPED_TRACE(QStringLiteral("%1 board at %2x").arg(board.name).arg(scale).toStdString());
            if (board.arrow.isNull()) {
                EXPECT_EQ(redPixelsOnBoard(help, board, scale), 0);
                continue;
            }
            // Halfway to the neighbour the arrow crosses the corner where the four cells meet.
            const QPoint from = crossedCell(board);
            const QPoint centre = cellCentre(board, from.x(), from.y());
            const QPoint corner = centre + board.arrow * (kSmallCell / 2);
            EXPECT_TRUE(isRed(colourAround(help, corner.x(), corner.y(), scale)));
            // And not the other way.
            const QPoint opposite = centre - board.arrow * (kSmallCell / 2);
            EXPECT_FALSE(isRed(colourAround(help, opposite.x(), opposite.y(), scale)));
        }
    }
}

TEST(HelpPicture, whiteRouteEndsInAnArrowheadBelowTheGoalBoard)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage help = loadPicture(QStringLiteral("help"), scale);
        EXPECT_EQ(help.pixelColor(5 * scale, 300 * scale), QColor(glintrow::colours::kHelpGround));
        const int goalCentre = kBoards.back().topLeft.x() + 40;
        const int goalBottom = kBoards.back().topLeft.y() + 80;
        EXPECT_EQ(colourAround(help, goalCentre, goalBottom + 6, scale), QColor(Qt::white));
    }
}
