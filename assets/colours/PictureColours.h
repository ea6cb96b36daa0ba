#pragma once

#include <QRgb>

#include <array>

// The colours of the pictures that something outside the pictures must match: the game's own
// widgets stand beside them (the boards' grid, the numbers on the panels) and the tests read them
// back. The generator draws from these values, so changing one here moves every picture and every
// widget that must agree with it together. Plain values, so that nothing is constructed before
// main().
namespace glintrow::colours {

// The ground of the scene and of every picture that stands on it, so that none shows an edge.
inline constexpr QRgb kScene = qRgb(0x7B, 0x95, 0xB6);

// The 1-pixel frame of every cell's tile: cells side by side make a grid of it, and the boards
// stand on it so that a gap between two cells shows the grid too.
inline constexpr QRgb kTileFrame = qRgb(0x5A, 0xA5, 0xB2);
// The tile's face at its lightest, the upper left.
inline constexpr QRgb kTileFace = qRgb(0xC9, 0xEE, 0xF5);

// The face of the ellipse on the step and level panels: the numbers' labels take it as their
// background, so that each number reads as written on the ellipse.
inline constexpr QRgb kPanelFace = qRgb(0xC0, 0xC0, 0xFF);

// The X on the selected piece, at its crossing.
inline constexpr QRgb kCrossMiddle = qRgb(0xF6, 0xF0, 0x4B);

// The ground of the how-to-play picture.
inline constexpr QRgb kHelpGround = qRgb(0xFF, 0xC0, 0x80);

struct BallColours {
    QRgb highlight; // upper left, where the light falls
    QRgb middle;
    QRgb dark; // lower right
};

// Indexed by piece value.
inline constexpr int kBlue = 0;
inline constexpr int kGreen = 1;
inline constexpr int kOrange = 2;
inline constexpr int kRed = 3;
inline constexpr int kYellow = 4; // golden
inline constexpr int kGrey = 5;   // olive
inline constexpr std::array<BallColours, 6> kBalls{{
    {qRgb(0x3E, 0xAB, 0xF0), qRgb(0x12, 0x90, 0xE1), qRgb(0x0D, 0x67, 0xA1)},
    {qRgb(0x7A, 0xC8, 0x75), qRgb(0x57, 0xB1, 0x52), qRgb(0x3E, 0x7F, 0x3A)},
    {qRgb(0xFF, 0x9B, 0x2F), qRgb(0xF2, 0x7D, 0x00), qRgb(0xAD, 0x5A, 0x00)},
    {qRgb(0xE8, 0x57, 0x6B), qRgb(0xD7, 0x2F, 0x45), qRgb(0x9A, 0x21, 0x32)},
    {qRgb(0xF9, 0xCC, 0x3E), qRgb(0xEB, 0xB6, 0x12), qRgb(0xA8, 0x82, 0x0D)},
    {qRgb(0xA8, 0xAF, 0x8F), qRgb(0x8C, 0x95, 0x70), qRgb(0x64, 0x6B, 0x50)},
}};

} // namespace glintrow::colours
