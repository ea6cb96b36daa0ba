#pragma once

#include "ProjectInfo.h" // the publisher's name and addresses

#include <QtGlobal>

namespace glintrow::publisher {

// The publisher's two other games, advertised in the "Other games" menu.
struct OtherGame {
    const char* title;   // menu entry and window caption: a name, the same in every language
    const char* tagline; // the one-line caption above the picture, translated by its window
    const char* picture; // resource name of the picture, without ":/pictures/" and ".png"
};

inline constexpr OtherGame kOtherGames[2] = {
    //: The caption above another game's advertisement. The game's name stays as it is.
    {"Marblefall",
     QT_TRANSLATE_NOOP("glintrow::PromoWindow", "Marblefall - drop the marbles, match the rows!"),
     "promo_marblefall"},
    //: The caption above another game's advertisement. The game's name stays as it is.
    {"Hexaglow", QT_TRANSLATE_NOOP("glintrow::PromoWindow", "Hexaglow - light every hexagon!"),
     "promo_hexaglow"},
};

} // namespace glintrow::publisher
