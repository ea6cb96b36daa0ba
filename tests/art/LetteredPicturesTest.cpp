// The pictures lettered in each language: the size and ground of their English twins, words of
// their own, and every stroke inside the room the picture leaves them (the ellipse's face above the
// number, or the English words' width).

#include "PictureColours.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

using art_test::brightness;

namespace {

const QColor kScene(glintrow::colours::kScene);
const QColor kPanelFace(glintrow::colours::kPanelFace);

struct Lettered {
    const char* name;
    // Lighter than anything but the lettering: strokes blend white into the ground.
    int inkAbove;
    // Whether a point of 1x pixels may hold lettering.
    std::function<bool(double x, double y)> room;
};

// The ellipse's face (x 4 to 341, y 5 to 81), less a pixel for the strokes' smoothing, and above
// the number's label, which starts at y 48.
bool onPanelFace(double x, double y)
{
    const double dx = (x - 172.5) / (337.0 / 2 - 1);
    const double dy = (y - 43.0) / (76.0 / 2 - 1);
    return dx * dx + dy * dy <= 1 && y <= 47;
}

const std::vector<Lettered> kLettered{
    {"panel_steps", brightness(kPanelFace) + 20, onPanelFace},
    {"panel_level", brightness(kPanelFace) + 20, onPanelFace},
    // The English words' width, x 18 to 429, clear of the top and bottom edges.
    {"congratulations", brightness(kScene) + 60,
     [](double x, double y) {
         return x >= 17 && x <= 430 && y >= 5 && y <= 75;
     }},
};

QStringList languages()
{
    return QDir(QStringLiteral(":/pictures")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QImage lettered(const QString& language, const char* name, int scale)
{
    return art_test::loadPicture(language + QLatin1Char('/') + QLatin1String(name), scale);
}

// Runs `check` on every lettered picture that a language ships, at 1x and 2x, traced by its name.
void forEachShipped(const std::function<void(const Lettered&, int scale, const QImage& own)>& check)
{
    for (const QString& language : languages()) {
        for (const Lettered& picture : kLettered) {
            for (int scale : {1, 2}) {
                const QImage own = lettered(language, picture.name, scale);
                if (own.isNull())
                    continue;
                SCOPED_TRACE(
                    QStringLiteral("%1/%2 at %3x").arg(language, picture.name).arg(scale).toStdString());
                check(picture, scale, own);
            }
        }
    }
}

} // namespace

TEST(LetteredPictures, everyShippedLanguageHasSomeOfItsOwn)
{
    const QStringList found = languages();
    EXPECT_EQ(found, (QStringList{"de", "es", "fr", "it", "pl", "pt_BR", "ru"}));
    for (const QString& language : found) {
        int own = 0;
        for (const Lettered& picture : kLettered)
            own += lettered(language, picture.name, 1).isNull() ? 0 : 1;
        EXPECT_GT(own, 0) << language.toStdString();
    }
}

TEST(LetteredPictures, eachIsItsEnglishTwinsSizeOnTheSameGroundWithOtherWords)
{
    forEachShipped([](const Lettered& picture, int scale, const QImage& own) {
        const QImage english = art_test::loadPicture(picture.name, scale);
        EXPECT_EQ(own.size(), english.size());
        EXPECT_EQ(own.format(), english.format());
        EXPECT_NE(own, english);
        if (own.size() != english.size())
            return; // already failed, and the rows below would not line up
        // Outside the words' room both are the same ground: the scene, the ellipse, its rim.
        // Only pixels that differ can break that, so only they are asked where they stand.
        const QImage ownPixels = art_test::argbPixels(own);
        const QImage englishPixels = art_test::argbPixels(english);
        for (int y = 0; y < own.height(); ++y) {
            const QRgb* ownRow = art_test::pixelRow(ownPixels, y);
            const QRgb* englishRow = art_test::pixelRow(englishPixels, y);
            for (int x = 0; x < own.width(); ++x) {
                if (ownRow[x] != englishRow[x] && !picture.room((x + 0.5) / scale, (y + 0.5) / scale)) {
                    ASSERT_EQ(ownRow[x], englishRow[x]) << x << "," << y;
                }
            }
        }
    });
}

TEST(LetteredPictures, everyStrokeStaysInsideItsRoom)
{
    forEachShipped([](const Lettered& picture, int scale, const QImage& own) {
        int ink = 0;
        const QImage pixels = art_test::argbPixels(own);
        for (int y = 0; y < own.height(); ++y) {
            const QRgb* row = art_test::pixelRow(pixels, y);
            for (int x = 0; x < own.width(); ++x) {
                if (brightness(row[x]) <= picture.inkAbove)
                    continue;
                ++ink;
                const double centreX = (x + 0.5) / scale;
                const double centreY = (y + 0.5) / scale;
                ASSERT_TRUE(picture.room(centreX, centreY)) << "lettering at " << x << "," << y;
            }
        }
        // Words, not a speck: about as much ink as the English words have.
        EXPECT_GT(ink / (scale * scale), 300);
    });
}
