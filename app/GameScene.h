#pragma once

#include <array>

class QLabel;
class QString;
class QWidget;
template <typename T> class QList;
using QStringList = QList<QString>;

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

// Builds the scene at the top left corner of `clientArea`, every control at its place and with its
// picture, shown or hidden as at the start of the program.
GameScene buildGameScene(QWidget* clientArea);

// The names of the pictures the scene shows or stores, in the order it loads them.
QStringList gameScenePictures();

} // namespace glintrow
