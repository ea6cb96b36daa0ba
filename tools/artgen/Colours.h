#pragma once

#include "PictureColours.h"

#include <QColor>

// The game's palette: every picture draws from these, so the pieces on the board, in the help
// picture, in the icons and in the promotional pictures agree. The colours that the game or the
// tests must match come from PictureColours.h; the ones only the pictures use are here alone.
namespace artgen::colours {

namespace shared = glintrow::colours;

inline const QColor kScene{shared::kScene};
inline const QColor kSceneBevelLight{0xAA, 0xBB, 0xCF};
inline const QColor kSceneBevelDark{0x3A, 0x46, 0x56};

inline const QColor kTileFrame{shared::kTileFrame};
inline const QColor kTileLight{shared::kTileFace};
inline const QColor kTileShade{0xAC, 0xD2, 0xDB};

inline const QColor kCrossMiddle{shared::kCrossMiddle};
inline const QColor kCrossLight{0xFF, 0xFB, 0x95};

// The glyphs of the shapes set, and the edge of its X: white on near black stands out on every
// ball, the golden one included.
inline const QColor kGlyphFill{0xFF, 0xFF, 0xFF};
inline const QColor kGlyphEdge{0x14, 0x14, 0x14};

inline const QColor kPanel{shared::kPanelFace};
inline const QColor kPanelRim{0x7D, 0x7D, 0xA6};

inline const QColor kRodOutline{0x58, 0x6C, 0x84};
inline const QColor kRodLight{0x28, 0xA2, 0xEF};
inline const QColor kRodDeep{0x0F, 0x76, 0xB8};

inline const QColor kHelpGround{shared::kHelpGround};
inline const QColor kHelpArrow{0xE0, 0x10, 0x10};

// Indexed by piece value.
using shared::BallColours;
using shared::kBalls;
using shared::kBlue;
using shared::kGreen;
using shared::kGrey;
using shared::kOrange;
using shared::kYellow;

} // namespace artgen::colours
