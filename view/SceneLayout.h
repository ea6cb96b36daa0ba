#pragma once

namespace glintrow {

inline constexpr float kTwipsPerPixel = 15.0f;

// Where the scene's top left corner goes, in twips of the client area.
struct SceneOrigin {
    float left;
    float top;
};

// Centres the scene on the window's outer size, frame, title bar and menu bar included. The
// offsets stand for half the frame and half the bars above the client area; they are constants,
// not measured. Single precision and unrounded: the result may be negative or end in a half twip.
SceneOrigin centredSceneOrigin(float sMainWindth, float sMainHeight, float sPicBackWidth,
                               float sPicBackHeight);

// The nearest whole pixel of a length in twips.
int twipsToPixels(float twips);

} // namespace glintrow
