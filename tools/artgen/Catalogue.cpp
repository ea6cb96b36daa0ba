/*
 * Builds the game's art as a list of Picture entries, each a name, a logical size and a drawing
 * callback that paints into a QPainter when the caller invokes it. gamePictures gathers the whole
 * English set: plain pieces, backgrounds, panels, rods, icons, help, promos and the shaped pieces.
 * letteredPictures adds, per language, only the panels whose words differ from English, and
 * hicolorIcon makes one square icon at a requested size. Each callback copies the values it needs,
 * so it can run after the function that built it has returned.
 */
#include "Catalogue.h"

#include "HelpPicture.h"
#include "Icons.h"
#include "Panels.h"
#include "Promos.h"
#include "Rods.h"
#include "SceneBackground.h"
#include "Shapes.h"
#include "Tiles.h"
#include "Words.h"

#include <QPainter>

namespace artgen {
namespace {

// Values run 0 to 5, so each piece set has six pictures suffixed _0 to _5.
constexpr int kPieceValues = 6;
const QSize kCell{64, 64};
// The same 64 by 64 area as kCell, as the rectangle the draw functions paint into.
const QRectF kCellRect{0, 0, 64, 64};
const QSize kPanelSize{350, 93};
const QSize kCongratulationsSize{450, 80};

// Adds thirteen pictures: six base pieces, then six captured ones, then the empty cell.
void addPieces(std::vector<Picture>& pictures)
{
    for (int value = 0; value < kPieceValues; ++value) {
        // `value` is captured by copy because the lambda runs after this loop iteration has ended.
        pictures.push_back({QStringLiteral("piece_base_%1").arg(value), kCell, [value](QPainter& p) {
                                drawPiece(p, kCellRect, value, false);
                            }});
    }
    for (int value = 0; value < kPieceValues; ++value) {
        pictures.push_back({QStringLiteral("piece_captured_%1").arg(value), kCell, [value](QPainter& p) {
                                drawPiece(p, kCellRect, value, true);
                            }});
    }
    pictures.push_back({QStringLiteral("cell_empty"), kCell, [](QPainter& p) {
                            drawTile(p, kCellRect);
                        }});
}

// The second set, chosen by the player: the same pieces with a glyph per value.
void addShapedPieces(std::vector<Picture>& pictures)
{
    // The outer loop on `captured` puts all six shaped base pictures before the six shaped
    // captured ones; the "shape" in their names keeps them apart from the plain set.
    for (const bool captured : {false, true}) {
        for (int value = 0; value < kPieceValues; ++value) {
            const QString name = captured ? QStringLiteral("piece_shape_captured_%1").arg(value)
                                          : QStringLiteral("piece_shape_base_%1").arg(value);
            pictures.push_back({name, kCell, [value, captured](QPainter& p) {
                                    drawShapedPiece(p, kCellRect, value, captured);
                                }});
        }
    }
}

void addRods(std::vector<Picture>& pictures)
{
    // Cells 3 to 6 give rod_3 to rod_6, each 10 wide with a height taken from rodHeight.
    for (int cells = 3; cells <= 6; ++cells) {
        pictures.push_back(
            {QStringLiteral("rod_%1").arg(cells), QSize(10, rodHeight(cells)), [cells](QPainter& p) {
                 drawRod(p, cells);
             }});
    }
}

} // namespace

std::vector<Picture> gamePictures()
{
    std::vector<Picture> pictures;
    addPieces(pictures);
    pictures.push_back({QStringLiteral("scene_background"), QSize(784, 510), drawSceneBackground});
    // The English words are fetched once and copied into each lambda that letters a panel.
    const PictureWords english = englishWords();
    pictures.push_back({QStringLiteral("panel_steps"), kPanelSize, [english](QPainter& p) {
                            drawStepPanel(p, english.steps);
                        }});
    pictures.push_back({QStringLiteral("panel_level"), kPanelSize, [english](QPainter& p) {
                            drawLevelPanel(p, english.level);
                        }});
    pictures.push_back({QStringLiteral("name_strip"), QSize(175, 17), drawNameStrip});
    pictures.push_back({QStringLiteral("congratulations"), kCongratulationsSize, [english](QPainter& p) {
                            drawCongratulations(p, english.levelComplete);
                        }});
    addRods(pictures);
    pictures.push_back({QStringLiteral("icon_window"), QSize(64, 64), [](QPainter& p) {
                            drawIconMotif(p, 64);
                        }});
    pictures.push_back({QStringLiteral("icon_about"), QSize(16, 16), [](QPainter& p) {
                            drawIconMotif(p, 16);
                        }});
    pictures.push_back({QStringLiteral("help"), QSize(400, 520), drawHelpPicture});
    pictures.push_back({QStringLiteral("promo_marblefall"), QSize(480, 300), drawMarblefallPromo});
    pictures.push_back({QStringLiteral("promo_hexaglow"), QSize(480, 300), drawHexaglowPromo});
    addShapedPieces(pictures);
    return pictures;
}

// Only words that differ from English get a picture, named under the language as a folder; for
// language "fr" with only a different step word, the result is the single entry "fr/panel_steps".
// Identical words give an empty vector.
std::vector<Picture> letteredPictures(const QString& language, const PictureWords& words)
{
    const PictureWords english = englishWords();
    const QString folder = language + QLatin1Char('/');
    std::vector<Picture> pictures;
    if (words.steps != english.steps) {
        pictures.push_back({folder + QStringLiteral("panel_steps"), kPanelSize, [words](QPainter& p) {
                                drawStepPanel(p, words.steps);
                            }});
    }
    if (words.level != english.level) {
        pictures.push_back({folder + QStringLiteral("panel_level"), kPanelSize, [words](QPainter& p) {
                                drawLevelPanel(p, words.level);
                            }});
    }
    if (words.levelComplete != english.levelComplete) {
        pictures.push_back(
            {folder + QStringLiteral("congratulations"), kCongratulationsSize, [words](QPainter& p) {
                 drawCongratulations(p, words.levelComplete);
             }});
    }
    return pictures;
}

Picture hicolorIcon(int size)
{
    // The size fills both places in the name, so 48 gives "48x48" for a 48 by 48 picture.
    return {QStringLiteral("%1x%1").arg(size), QSize(size, size), [size](QPainter& p) {
                drawIconMotif(p, size);
            }};
}

} // namespace artgen
