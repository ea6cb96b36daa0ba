#pragma once

#include <string>

namespace glintrow {

// On Wayland, Qt 6.4 draws a window's title bar itself only through its EGL buffer integration,
// which maps Mesa's EGL and software rasteriser (about 55 MB) into a game that draws nothing with
// OpenGL. Where the compositor draws the frames (it offers server-side decorations), that title
// bar is never shown: before the application object exists, this asks the compositor, and if it
// does, switches the toolkit's own title bar off, so that nothing loads the integration. Elsewhere
// (mutter, weston), on X11 and where the player set the toolkit's switches, nothing changes.
void leaveFramesToCompositor(int argc, char* argv[]);

// Once the first window is shown the toolkit has read the switch for good: programs that the game
// starts (the web browser) get the player's environment again.
void restorePlayersEnvironment();

// The platform that Qt 6.4 tries first: the -platform argument, else QT_QPA_PLATFORM, else
// Wayland in a Wayland session and X11 otherwise. Only the plugin's name, without arguments.
std::string firstPlatformTried(int argc, char* argv[]);

} // namespace glintrow
