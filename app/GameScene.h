#pragma once

#include <QFont>
#include <QImage>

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
    // PicSeparator3 to PicSeparator6: the rods of 3 to 6 cells per side.
    std::array<PictureBox*, 4> rods{};
    std::array<PictureBox*, 6> picBase{};
    std::array<PictureBox*, 6> picCaptured{};

    PictureBox* rodFor(int cellsPerSide) const { return rods.at(cellsPerSide - 3); }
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
// hidden as at the start of the program. The shown controls have their pictures; the hidden picture
// stores and the congratulation picture wait for loadStoredPictures.
GameScene buildGameScene(QWidget* clientArea, ShownPictures pictures);

// Gives the stores and the congratulation picture their pictures, once: before a board or the
// congratulation first shows. Decoding them costs about 2 ms, which the start does not pay.
void loadStoredPictures(const GameScene& scene);

} // namespace glintrow
