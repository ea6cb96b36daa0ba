// The look of the pieces: the tile they share, the balls' colours and lighting, and the X that
// marks the selected piece.

#include "PictureColours.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

using art_test::brightness;
using art_test::colourAround;
using art_test::colourDistance;
using art_test::loadPicture;

namespace {

using glintrow::colours::kBalls;
// Every cell picture must be exactly this colour along all four edges, and so must the about
// icon's corner.
const QColor kTileFrame(glintrow::colours::kTileFrame);
// The X's crossing must come within 16 of this on its most different channel.
const QColor kCrossMiddle(glintrow::colours::kCrossMiddle);

// Where the X may differ from the plain piece (x 12 to 50, y 12 to 46), with a pixel of room
// for the antialiased edge.
const QRect kCrossRegion(11, 11, 41, 37);

// Values 0 to 5 pick the picture by suffix; the captured pictures carry the X that the tests below
// look for.
QImage base(int value, int scale)
{
    return loadPicture(QStringLiteral("piece_base_%1").arg(value), scale);
}
QImage captured(int value, int scale)
{
    return loadPicture(QStringLiteral("piece_captured_%1").arg(value), scale);
}

struct Differences {
    int inside = 0;
    int outside = 0;
};

// Counts the pixels that differ between two pictures by whether they fall in kCrossRegion scaled
// up; at 2x the region starts at (22, 22) and is 82 x 74. b is read at a's coordinates, so it must
// be at least as large as a.
Differences differencesAroundCross(const QImage& a, const QImage& b, int scale)
{
    const QRect region(kCrossRegion.topLeft() * scale, kCrossRegion.size() * scale);
    Differences found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Exact ARGB comparison, so even a changed antialiased pixel counts.
            if (a.pixel(x, y) != b.pixel(x, y)) {
                (region.contains(x, y) ? found.inside : found.outside) += 1;
            }
        }
    }
    return found;
}

// A band rather than one colour, so antialiasing and the X's lighting still pass: (240, 230, 160)
// passes, (240, 230, 180) fails on blue.
bool isPaleYellow(const QColor& c)
{
    return c.red() >= 225 && c.green() >= 215 && c.blue() <= 175;
}

QString where(int value, int scale)
{
    return QStringLiteral("piece %1 at %2x").arg(value).arg(scale);
}

} // namespace

TEST(PieceLook, plainAndHighlightedPieceDifferOnlyInsideTheX)
{
    for (int value = 0; value < 6; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const Differences found =
                differencesAroundCross(base(value, scale), captured(value, scale), scale);
            // Nothing outside the region may change, frame and ball included; the inside bound
            // grows with the pixel count, 500 at 1x and 2000 at 2x.
            EXPECT_EQ(found.outside, 0);
            // The X covers a good part of its box: two bars about 12 pixels thick.
            EXPECT_GT(found.inside, 500 * scale * scale);
        }
    }
}

TEST(PieceLook, theXIsPaleYellowAtItsCrossingAndOnEachArm)
{
    for (int value = 0; value < 6; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const QImage piece = captured(value, scale);
            // (31, 29) is the 1x point where the bars cross; colourAround makes 1x and 2x sample
            // the same spot.
            const QColor crossing = colourAround(piece, 31, 29, scale);
            EXPECT_LE(colourDistance(crossing, kCrossMiddle), 16) << crossing.name().toStdString();
            // One point per arm, each 13 pixels across and 11 up or down from the crossing.
            for (const QPoint arm : {QPoint(18, 18), QPoint(44, 18), QPoint(18, 40), QPoint(44, 40)}) {
                const QColor colour = colourAround(piece, arm.x(), arm.y(), scale);
                EXPECT_TRUE(isPaleYellow(colour))
                    << arm.x() << "," << arm.y() << " " << colour.name().toStdString();
            }
            // Lighter towards the upper left.
            EXPECT_GT(brightness(colourAround(piece, 18, 18, scale)), brightness(crossing));
        }
    }
}

TEST(PieceLook, eachBallShowsItsMiddleColourAtItsCentre)
{
    for (int value = 0; value < 6; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            // Ten on the largest channel, tighter than the X's 16.
            const QColor centre = colourAround(base(value, scale), 32, 32, scale);
            EXPECT_LE(colourDistance(centre, kBalls.at(value).middle), 10) << centre.name().toStdString();
        }
    }
}

TEST(PieceLook, eachBallIsLitFromTheUpperLeft)
{
    for (int value = 0; value < 6; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const QImage piece = base(value, scale);
            // Both points lie on the diagonal through the centre (32, 32), 10 pixels out towards
            // the upper left and 15 towards the lower right.
            const QColor lit = colourAround(piece, 22, 22, scale);
            const QColor shaded = colourAround(piece, 47, 47, scale);
            // The lit side must beat the centre's red+green+blue sum by more than 30 and be nearer
            // the ball's highlight than its dark colour; the shaded side must be nearer dark than
            // middle.
            EXPECT_GT(brightness(lit), brightness(colourAround(piece, 32, 32, scale)) + 30);
            EXPECT_LT(colourDistance(lit, kBalls.at(value).highlight),
                      colourDistance(lit, kBalls.at(value).dark));
            EXPECT_LT(colourDistance(shaded, kBalls.at(value).dark),
                      colourDistance(shaded, kBalls.at(value).middle))
                << shaded.name().toStdString();
        }
    }
}

// Cells meet at a pitch of 64 pixels; a teal frame all round every cell picture makes the grid.
TEST(PieceLook, everyCellPictureHasTheTealFrameAllRound)
{
    // The empty cell plus the plain and captured picture of each value, 13 pictures in all.
    QStringList names{QStringLiteral("cell_empty")};
    for (int value = 0; value < 6; ++value) {
        names << QStringLiteral("piece_base_%1").arg(value) << QStringLiteral("piece_captured_%1").arg(value);
    }
    for (const QString& name : names) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(name).arg(scale).toStdString());
            const QImage cell = loadPicture(name, scale);
            int wrong = 0;
            // k also indexes the left and right edges, so one loop covers all four only when
            // height equals width, as it does for these square tiles.
            for (int k = 0; k < cell.width(); ++k) {
                for (const QPoint p : {QPoint(k, 0), QPoint(k, cell.height() - 1), QPoint(0, k),
                                       QPoint(cell.width() - 1, k)}) {
                    wrong += cell.pixelColor(p) == kTileFrame ? 0 : 1;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(PieceLook, emptyCellIsThePieceTileWithoutTheBall)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage empty = loadPicture(QStringLiteral("cell_empty"), scale);
        const QImage piece = base(0, scale);
        // Away from the ball and its shade, the tile is the same.
        for (const QPoint p : {QPoint(3, 3), QPoint(60, 3), QPoint(3, 60), QPoint(32, 2)}) {
            // Points near three corners and the top edge, scaled to the same spot at 2x, must
            // match exactly.
            EXPECT_EQ(empty.pixel(p * scale), piece.pixel(p * scale)) << p.x() << "," << p.y();
        }
        // With no ball, the centre shows the tile's face, allowed 24 on the largest channel.
        const QColor middle = colourAround(empty, 32, 32, scale);
        EXPECT_LE(colourDistance(middle, glintrow::colours::kTileFace), 24) << middle.name().toStdString();
    }
}

TEST(PieceLook, windowIconsShowTheHighlightedBluePiece)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // The window icon must be the captured picture of value 0, pixel for pixel.
        EXPECT_EQ(loadPicture(QStringLiteral("icon_window"), scale), captured(0, scale));
        const QImage about = loadPicture(QStringLiteral("icon_about"), scale);
        // The pixel just up and left of the centre, (7, 7) for a 16 x 16 icon and (15, 15) at 2x,
        // must lie in the X's pale-yellow band.
        EXPECT_TRUE(isPaleYellow(about.pixelColor(about.width() / 2 - 1, about.height() / 2 - 1)));
        EXPECT_EQ(about.pixelColor(0, 0), kTileFrame);
    }
}
