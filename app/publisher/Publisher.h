#pragma once

// Who publishes the game, in one place: the caption, the scene background, the About text and the
// promotional windows all say the same. The addresses live under the reserved .example domain.
namespace glintrow::publisher {

inline constexpr char kName[] = "Glintrow Games";
inline constexpr char kWebAddress[] = "www.glintrow.example";
inline constexpr char kWebUrl[] = "https://www.glintrow.example/";
inline constexpr char kSupportEmail[] = "support@glintrow.example";

// The publisher's two other games, advertised in the "Other games" menu.
struct OtherGame {
    const char* title;   // menu entry and window caption
    const char* tagline; // the one-line caption above the picture
    const char* picture; // resource name of the picture, without ":/pictures/" and ".png"
};

inline constexpr OtherGame kOtherGames[2] = {
    {"Marblefall", "Marblefall - drop the marbles, match the rows!", "promo_marblefall"},
    {"Hexaglow", "Hexaglow - light every hexagon!", "promo_hexaglow"},
};

} // namespace glintrow::publisher
