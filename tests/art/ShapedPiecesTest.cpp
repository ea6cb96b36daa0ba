// The shaped pieces, for players who cannot tell the balls' colours apart: a glyph per piece value
// that a greyscale screen still tells apart, that stands out against its ball, and an X that
// stands out against every ball.

#include "PictureColours.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

using art_test::loadPicture;

namespace {

constexpr int kValues = 6;
const QColor kTileFrame(glintrow::colours::kTileFrame);

// Where a glyph shows on a greyscale screen: the pixels whose grey differs from the plain piece's
// by more than this (of 255). It leaves out the antialiased fringe.
constexpr int kGreyStep = 24;

// Each pair of glyphs differs in at least this share of the pixels where either shows light or
// dark (see shapeDifference). Measured at 1x and 2x: 0.29 for the closest pair, the circle and the
// square, and 0.27 for the same pair under the X; the other pairs differ in 0.35 to 0.68 (0.31 to
// 0.52 under the X). A glyph drawn twice measures 0, so 0.2 keeps room for redrawing while a
// repeated glyph fails.
constexpr double kDistinctShapes = 0.2;

// The smallest contrast ratio (WCAG's, from relative luminance) that stands out.
constexpr double kStandsOut = 3.0;

// Each channel's linear light, worked out once for the 256 values a channel can take.
const std::array<double, 256> kLinear = [] {
    std::array<double, 256> table{};
    for (std::size_t channel = 0; channel < table.size(); ++channel) {
        const double c = static_cast<double>(channel) / 255.0;
        table[channel] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
}();

double luminance(QRgb pixel)
{
    return 0.2126 * kLinear[qRed(pixel)] + 0.7152 * kLinear[qGreen(pixel)] + 0.0722 * kLinear[qBlue(pixel)];
}

// The grey a greyscale screen shows for the pixel: its luminance, encoded as sRGB.
int grey(QRgb pixel)
{
    const double y = luminance(pixel);
    const double encoded = y <= 0.0031308 ? y * 12.92 : 1.055 * std::pow(y, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QImage picture(const char* kind, int value, int scale)
{
    return loadPicture(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(value), scale);
}

// A picture as the checks below look at it: its pixels, and the grey of each on a greyscale screen.
// Several checks compare the same pictures, so each is worked out once.
struct SeenPicture {
    QImage pixels; // Format_ARGB32
    std::vector<int> grey;

    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }
    QRgb at(int x, int y) const { return art_test::pixelRow(pixels, y)[x]; }
    int greyAt(int x, int y) const
    {
        return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                    static_cast<std::size_t>(x)];
    }
};

const SeenPicture& seen(const char* kind, int value, int scale)
{
    static std::map<std::tuple<std::string, int, int>, SeenPicture> worked;
    const auto key = std::make_tuple(std::string(kind), value, scale);
    const auto found = worked.find(key);
    if (found != worked.end())
        return found->second;
    // The pictures share most of their colours, and working out a grey is the costly part.
    static std::unordered_map<QRgb, int> greyOfColour;
    SeenPicture result{art_test::argbPixels(picture(kind, value, scale)), {}};
    result.grey.reserve(static_cast<std::size_t>(result.width()) * static_cast<std::size_t>(result.height()));
    for (int y = 0; y < result.height(); ++y) {
        const QRgb* row = art_test::pixelRow(result.pixels, y);
        for (int x = 0; x < result.width(); ++x) {
            const auto [known, isNew] = greyOfColour.try_emplace(row[x], 0);
            if (isNew)
                known->second = grey(row[x]);
            result.grey.push_back(known->second);
        }
    }
    return worked.emplace(key, std::move(result)).first->second;
}

// What a picture adds to another on a greyscale screen: +1 where it is lighter, -1 where darker.
struct GreyLayer {
    int size = 0;
    std::vector<int> sign;

    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
    }
    int at(int x, int y) const { return sign[index(x, y)]; }
};

GreyLayer added(const SeenPicture& picture, const SeenPicture& under)
{
    // The layers are read pixel by pixel from both: a picture of another size fails the check
    // rather than reading past its rows.
    if (picture.pixels.size() != under.pixels.size())
        throw std::invalid_argument("a picture and the one under it differ in size");
    GreyLayer layer{picture.width(),
                    std::vector<int>(static_cast<std::size_t>(picture.width() * picture.height()))};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int step = picture.greyAt(x, y) - under.greyAt(x, y);
            layer.sign[layer.index(x, y)] = step > kGreyStep ? 1 : step < -kGreyStep ? -1 : 0;
        }
    }
    return layer;
}

// The share of the pixels where either layer shows something in which they disagree: light
// against dark or nothing, dark against light or nothing. 0 for the same glyph, 1 for glyphs that
// never overlap.
double shapeDifference(const GreyLayer& a, const GreyLayer& b)
{
    int either = 0;
    int differ = 0;
    for (std::size_t k = 0; k < a.sign.size(); ++k) {
        if (a.sign[k] != 0 || b.sign[k] != 0) {
            ++either;
            differ += a.sign[k] != b.sign[k] ? 1 : 0;
        }
    }
    return either == 0 ? 0 : static_cast<double>(differ) / either;
}

// The mark's rim and body: the median luminance of its darkest and of its lightest tenth.
struct MarkColours {
    double rim = 0;
    double body = 0;
};

MarkColours coloursOf(const SeenPicture& shown, const GreyLayer& mark)
{
    std::vector<double> found;
    for (int y = 0; y < mark.size; ++y) {
        for (int x = 0; x < mark.size; ++x) {
            if (mark.at(x, y) != 0)
                found.push_back(luminance(shown.at(x, y)));
        }
    }
    std::sort(found.begin(), found.end());
    const std::size_t tenth = found.size() / 10;
    return {found[tenth / 2], found[found.size() - 1 - tenth / 2]};
}

// How far each pixel is from the mark, counting diagonal steps as one.
std::vector<int> distancesFrom(const GreyLayer& mark)
{
    const int size = mark.size;
    std::vector<int> distance(static_cast<std::size_t>(size * size), -1);
    std::vector<QPoint> front;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (mark.at(x, y) != 0) {
                distance[mark.index(x, y)] = 0;
                front.emplace_back(x, y);
            }
        }
    }
    for (int step = 1; !front.empty(); ++step) {
        std::vector<QPoint> next;
        for (const QPoint p : front) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (q.x() < 0 || q.y() < 0 || q.x() >= size || q.y() >= size)
                        continue;
                    int& d = distance[mark.index(q.x(), q.y())];
                    if (d < 0) {
                        d = step;
                        next.push_back(q);
                    }
                }
            }
        }
        front = std::move(next);
    }
    return distance;
}

struct Surround {
    int pixels = 0;
    double worst = 1e9; // the lowest contrast of the mark against any of them
};

// The ball just around the mark (two and three pixels out at 1x, clear of the antialiased fringe,
// and inside the ball's rim): against each of its pixels, the mark's rim or its body must stand out.
Surround againstTheBallAround(const SeenPicture& shown, const GreyLayer& mark, int scale)
{
    const MarkColours colours = coloursOf(shown, mark);
    const std::vector<int> distance = distancesFrom(mark);
    const double centre = 32.0 * scale - 0.5;
    const double ballInside = 25.0 * scale;
    Surround surround;
    for (int y = 0; y < mark.size; ++y) {
        for (int x = 0; x < mark.size; ++x) {
            const int d = distance[mark.index(x, y)];
            if (d < 2 * scale || d > 3 * scale || std::hypot(x - centre, y - centre) > ballInside)
                continue;
            const double ball = luminance(shown.at(x, y));
            ++surround.pixels;
            surround.worst =
                std::min(surround.worst, std::max(contrast(colours.rim, ball), contrast(colours.body, ball)));
        }
    }
    return surround;
}

QRect boundsOf(const GreyLayer& layer, int sign)
{
    QRect bounds;
    for (int y = 0; y < layer.size; ++y) {
        for (int x = 0; x < layer.size; ++x) {
            if (layer.at(x, y) == sign)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString where(int value, int scale)
{
    return QStringLiteral("value %1 at %2x").arg(value).arg(scale);
}

} // namespace

TEST(ShapedPieces, areCellPicturesLikeThePlainOnes)
{
    for (const char* kind : {"piece_shape_base", "piece_shape_captured"}) {
        for (int value = 0; value < kValues; ++value) {
            for (int scale : {1, 2}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2").arg(QLatin1String(kind), where(value, scale)).toStdString());
                const QImage shaped = picture(kind, value, scale);
                ASSERT_EQ(shaped.size(), QSize(64, 64) * scale);
                EXPECT_FALSE(shaped.hasAlphaChannel());
                // The same tile: its frame all round, and its corners away from the ball unchanged.
                const QImage plain = picture("piece_base", value, scale);
                for (int k = 0; k < shaped.width(); ++k) {
                    EXPECT_EQ(shaped.pixelColor(k, 0), kTileFrame);
                    EXPECT_EQ(shaped.pixelColor(0, k), kTileFrame);
                }
                for (const QPoint p : {QPoint(3, 3), QPoint(60, 3), QPoint(3, 60), QPoint(60, 60)})
                    EXPECT_EQ(shaped.pixel(p * scale), plain.pixel(p * scale));
            }
        }
    }
}

// White on a dark rim, at least about 20 pixels across.
TEST(ShapedPieces, eachGlyphIsBoldAndLightWithADarkRim)
{
    for (int value = 0; value < kValues; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const GreyLayer glyph =
                added(seen("piece_shape_base", value, scale), seen("piece_base", value, scale));
            const QRect light = boundsOf(glyph, 1);
            EXPECT_GE(light.width(), 20 * scale);
            EXPECT_GE(light.height(), 20 * scale);
            const QRect dark = boundsOf(glyph, -1);
            EXPECT_TRUE(dark.contains(light)) << "the rim goes all round";
            // Centred on the ball.
            EXPECT_LE(std::abs(light.center().x() - 32 * scale), 2 * scale);
            EXPECT_LE(std::abs(light.center().y() - 32 * scale), 3 * scale);
        }
    }
}

// The glyphs alone, seen in grey: every pair differs in shape, plain and under the X.
TEST(ShapedPieces, everyPairOfGlyphsDiffersInShapeInGreyscale)
{
    for (const auto& [shapedKind, plainKind] :
         {std::pair{"piece_shape_base", "piece_base"}, std::pair{"piece_shape_captured", "piece_captured"}}) {
        for (int scale : {1, 2}) {
            std::array<GreyLayer, kValues> glyphs;
            for (int value = 0; value < kValues; ++value)
                glyphs[value] = added(seen(shapedKind, value, scale), seen(plainKind, value, scale));
            double closest = 1;
            std::pair<int, int> closestPair;
            for (int a = 0; a < kValues; ++a) {
                for (int b = a + 1; b < kValues; ++b) {
                    const double difference = shapeDifference(glyphs[a], glyphs[b]);
                    if (difference < closest) {
                        closest = difference;
                        closestPair = {a, b};
                    }
                    EXPECT_GE(difference, kDistinctShapes)
                        << shapedKind << " values " << a << " and " << b << " at " << scale << "x";
                }
            }
            std::printf("%s at %dx: the closest pair of glyphs, values %d and %d, differs in %.2f of their "
                        "pixels\n",
                        shapedKind, scale, closestPair.first, closestPair.second, closest);
        }
    }
}

TEST(ShapedPieces, eachGlyphStandsOutAgainstItsBallAllRound)
{
    for (int value = 0; value < kValues; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const SeenPicture& shaped = seen("piece_shape_base", value, scale);
            const GreyLayer glyph = added(shaped, seen("piece_base", value, scale));
            const Surround around = againstTheBallAround(shaped, glyph, scale);
            EXPECT_GE(around.pixels, 100 * scale * scale);
            EXPECT_GE(around.worst, kStandsOut);
            std::printf("glyph on ball %d at %dx: at least %.1f : 1\n", value, scale, around.worst);
        }
    }
}

// The X lies between the glyph and the ball: wherever it meets the ball, it stands out.
TEST(ShapedPieces, theXStandsOutAgainstEveryBall)
{
    for (int value = 0; value < kValues; ++value) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(where(value, scale).toStdString());
            const SeenPicture& selected = seen("piece_shape_captured", value, scale);
            const GreyLayer cross = added(selected, seen("piece_shape_base", value, scale));
            const Surround around = againstTheBallAround(selected, cross, scale);
            EXPECT_GE(around.pixels, 100 * scale * scale);
            EXPECT_GE(around.worst, kStandsOut);
            std::printf("X on ball %d at %dx: at least %.1f : 1\n", value, scale, around.worst);
        }
    }
}
