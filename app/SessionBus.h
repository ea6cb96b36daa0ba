#pragma once

namespace glintrow {

// Keeps the D-Bus library from starting a session bus of its own when none runs. Call it before
// the application object exists.
void keepSessionBusFromStarting();

// Lets a screen reader started after the game reach it. Call before the application object exists.
void reachScreenReadersStartedLater();

} // namespace glintrow
