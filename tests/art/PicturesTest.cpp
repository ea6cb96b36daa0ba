// Sizes, opacity and the seamless ground of every picture the game compiles in.

#include "PictureColours.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

using art_test::loadPicture;

namespace {

const QColor kScene(glintrow::colours::kScene);
const QColor kPanelFace(glintrow::colours::kPanelFace);

struct PictureSize {
    const char* name;
    int width;
    int height;
};

// Every picture the game loads, at its 1x size.
const std::vector<PictureSize> kPictures{
    {"piece_base_0", 64, 64},     {"piece_base_1", 64, 64},
    {"piece_base_2", 64, 64},     {"piece_base_3", 64, 64},
    {"piece_base_4", 64, 64},     {"piece_base_5", 64, 64},
    {"piece_captured_0", 64, 64}, {"piece_captured_1", 64, 64},
    {"piece_captured_2", 64, 64}, {"piece_captured_3", 64, 64},
    {"piece_captured_4", 64, 64}, {"piece_captured_5", 64, 64},
    {"cell_empty", 64, 64},       {"scene_background", 784, 510},
    {"panel_steps", 350, 93},     {"panel_level", 350, 93},
    {"name_strip", 175, 17},      {"congratulations", 450, 80},
    {"rod_3", 10, 193},           {"rod_4", 10, 257},
    {"rod_5", 10, 321},           {"rod_6", 10, 385},
    {"icon_window", 64, 64},      {"icon_about", 16, 16},
    {"help", 400, 520},           {"promo_marblefall", 480, 300},
    {"promo_hexaglow", 480, 300},
};

// The pictures that stand on the scene and must meet it without a visible edge.
const std::vector<const char*> kOnScene{"panel_steps", "panel_level", "name_strip", "congratulations",
                                        "rod_3",       "rod_4",       "rod_5",      "rod_6"};

// Every pixel along the four edges that is not exactly the scene colour, as "x,y".
QStringList offSceneEdgePixels(const QImage& image)
{
    QStringList wrong;
    const auto check = [&](int x, int y) {
        if (image.pixelColor(x, y) != kScene) {
            wrong << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    };
    for (int x = 0; x < image.width(); ++x) {
        check(x, 0);
        check(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        check(0, y);
        check(image.width() - 1, y);
    }
    return wrong;
}

// White pixels inside `area`, given in 1x coordinates.
int whitePixels(const QImage& image, const QRect& area, int scale)
{
    const QImage pixels = art_test::argbPixels(image);
    const QRgb white = QColor(Qt::white).rgba();
    // Pixels beyond the picture are not white; rows are only read inside it.
    const QRect inside = QRect(area.topLeft() * scale, area.size() * scale) & pixels.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb* row = art_test::pixelRow(pixels, y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += row[x] == white ? 1 : 0;
        }
    }
    return count / (scale * scale);
}

bool fullyOpaque(const QImage& image)
{
    const QImage argb = art_test::argbPixels(image);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = art_test::pixelRow(argb, y);
        if (!std::all_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Pictures, eachHasItsSizeAtOneXAndTwiceThatAtTwoX)
{
    for (const PictureSize& expected : kPictures) {
        SCOPED_TRACE(expected.name);
        const QImage single = loadPicture(expected.name, 1);
        const QImage doubled = loadPicture(expected.name, 2);
        ASSERT_FALSE(single.isNull());
        ASSERT_FALSE(doubled.isNull());
        EXPECT_EQ(single.size(), QSize(expected.width, expected.height));
        EXPECT_EQ(doubled.size(), QSize(2 * expected.width, 2 * expected.height));
    }
}

TEST(Pictures, everyPictureIsOpaqueWithoutAnAlphaChannel)
{
    for (const PictureSize& picture : kPictures) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(picture.name).arg(scale).toStdString());
            const QImage image = loadPicture(picture.name, scale);
            EXPECT_FALSE(image.hasAlphaChannel());
            EXPECT_TRUE(fullyOpaque(image));
        }
    }
}

TEST(Pictures, picturesOnTheSceneHaveTheSceneColourAlongEveryEdge)
{
    for (const char* name : kOnScene) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(name).arg(scale).toStdString());
            const QStringList wrong = offSceneEdgePixels(loadPicture(name, scale));
            EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " edge pixels off the scene colour, first "
                                         << wrong.value(0).toStdString();
        }
    }
}

TEST(Pictures, letteringStandsInItsPlace)
{
    struct Lettering {
        const char* picture;
        QRect box; // where the white letters belong, 1x pixels
    };
    const std::vector<Lettering> kLettering{
        {"panel_steps", QRect(133, 12, 82, 20)},      {"panel_level", QRect(134, 13, 77, 18)},
        {"congratulations", QRect(18, 22, 411, 31)},  {"name_strip", QRect(100, 2, 73, 13)},
        {"promo_marblefall", QRect(60, 10, 360, 50)}, {"promo_hexaglow", QRect(60, 10, 360, 50)},
    };
    for (const Lettering& lettering : kLettering) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(lettering.picture).arg(scale).toStdString());
            const QImage image = loadPicture(lettering.picture, scale);
            const QRect margin = lettering.box.adjusted(-1, -1, 1, 1);
            const int inside = whitePixels(image, margin, scale);
            EXPECT_GT(inside, lettering.box.width() * lettering.box.height() / 8);
            EXPECT_EQ(whitePixels(image, QRect(QPoint(0, 0), image.size() / scale), scale), inside);
        }
    }
}

// The numbers' labels take the ellipse's colour as their ground: under each label and along its
// edges the panel must be exactly that colour, or the label shows as a box on the ellipse.
TEST(Pictures, panelsAreTheirFaceColourWhereTheNumbersSit)
{
    struct NumberPlace {
        const char* panel;
        QRect label; // the label's place on its panel, 1x pixels
    };
    const std::vector<NumberPlace> kPlaces{{"panel_steps", QRect(88, 48, 177, 25)},
                                           {"panel_level", QRect(96, 48, 153, 25)}};
    for (const NumberPlace& place : kPlaces) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(place.panel).arg(scale).toStdString());
            const QImage panel = loadPicture(place.panel, scale);
            const QRect around = place.label.adjusted(-1, -1, 1, 1);
            QStringList wrong;
            for (int y = around.top() * scale; y < (around.bottom() + 1) * scale; ++y) {
                for (int x = around.left() * scale; x < (around.right() + 1) * scale; ++x) {
                    if (panel.pixelColor(x, y) != kPanelFace)
                        wrong << QStringLiteral("%1,%2").arg(x).arg(y);
                }
            }
            EXPECT_TRUE(wrong.isEmpty())
                << wrong.size() << " pixels off the face colour, first " << wrong.value(0).toStdString();
        }
    }
}

TEST(Pictures, rodsAreTenWideAndOnePixelTallerThanTheirBoard)
{
    for (int cells = 3; cells <= 6; ++cells) {
        SCOPED_TRACE(cells);
        const QImage rod = loadPicture(QStringLiteral("rod_%1").arg(cells), 1);
        EXPECT_EQ(rod.size(), QSize(10, 64 * cells + 1));
        // The rod itself, not just its ground: blue in its middle column halfway down.
        const QColor middle = rod.pixelColor(4, rod.height() / 2);
        EXPECT_GT(middle.blue(), middle.red() + 80) << middle.name().toStdString();
    }
}

TEST(Pictures, sceneBackgroundIsTheSceneColourInsideItsBevel)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage scene = loadPicture(QStringLiteral("scene_background"), scale);
        EXPECT_EQ(scene.pixelColor(100 * scale, 300 * scale), kScene);
        // Lit from the upper left: the top-left edge lighter than the scene, the bottom-right darker.
        EXPECT_GT(art_test::brightness(scene.pixelColor(0, 200 * scale)), art_test::brightness(kScene));
        EXPECT_LT(art_test::brightness(scene.pixelColor(scene.width() - 1, 200 * scale)),
                  art_test::brightness(kScene));
        // The web address: white lettering in the strip at the top centre, and nowhere below it.
        EXPECT_GT(whitePixels(scene, QRect(295, 5, 190, 16), scale), 150);
        EXPECT_EQ(whitePixels(scene, QRect(4, 22, 776, 484), scale), 0);
    }
}
