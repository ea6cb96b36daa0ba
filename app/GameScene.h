#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace glintrow {

class PictureBox;

// Every control on the game's scene, by the names the game gives them.
struct GameScene {
    PictureBox* PicBack = nullptr;
    PictureBox* PicSteps = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* Picture2 = nullptr;
    QLabel* Label2 = nullptr;
    PictureBox* Picture1 = nullptr;
    PictureBox* lblCongratulations = nullptr;
    QLabel* Label3 = nullptr;
    PictureBox* PicSeparator = nullptr;
    // The rods of boards of 3 to 6 cells per side, that the separator shows. Plain pictures, not
    // hidden widgets: nothing ever shows them where they are.
    std::array<QPixmap, 4> rods;

    const QPixmap& rodFor(int cellsPerSide) const { return rods.at(cellsPerSide - 3); }
};

// The pictures the scene shows from the start. Decoding them is most of what the scene adds to the
// program's start, so the window has a worker thread decode them while it sets up its menu.
struct ShownPictures {
    QImage back;
    QImage steps;
    QImage level;
    QImage nameStrip;
};
// The decoding, to run on any thread; which files it reads is settled here, on the GUI thread.
std::function<ShownPictures()> shownPicturesReader();

// The banner's font as designed; a longer text is set smaller to fit (fitLabel).
QFont bannerFont();

// Builds the scene at the top left corner of `clientArea`, every control at its place, shown or
// hidden as at the start of the program. The shown controls have their pictures; the rods and the
// congratulation picture wait for loadStoredPictures.
GameScene buildGameScene(QWidget* clientArea, ShownPictures pictures);

// Decodes the rods and the congratulation picture, once: before a board or the congratulation
// first shows. The start does not wait for pictures it does not show.
void loadStoredPictures(GameScene& scene);

} // namespace glintrow
