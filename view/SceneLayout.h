#pragma once

namespace glintrow {

// Where the scene's top left corner goes in the client area, in pixels.
struct SceneOrigin {
    float left;
    float top;
};

// Centres the scene in the client area below the menu bar. Measuring the client area, not the
// window's outer size, keeps the result independent of any frame or title bar. Single precision
// and unrounded: the result may be negative, or end in a half pixel where the sizes differ by an
// odd number.
SceneOrigin centredSceneOrigin(float sClientWidth, float sClientHeight, float sPicBackWidth,
                               float sPicBackHeight);

// The whole pixel a coordinate is placed at: the one at or before it. Always the same direction,
// so that a window 2 d pixels larger moves the scene by exactly d, whatever the half pixel.
int placedPixel(float coordinate);

} // namespace glintrow
