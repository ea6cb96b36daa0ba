#include "WaylandFrames.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace glintrow {

namespace {

constexpr const char* kNoToolkitTitleBar = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// Which integration the toolkit loads: a player who set this or the switch above chose already.
constexpr const char* kBufferIntegration = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

bool switchedOffForToolkit = false;

bool isSet(const char* name)
{
    return std::getenv(name) != nullptr;
}

void noteDecorationManager(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                           const char* interface, std::uint32_t /*version*/)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void ignoreRemoval(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

// One round trip over a connection of our own, closed again before the toolkit opens its own. A
// compositor that cannot be reached is left to the toolkit, which then falls back or reports it.
bool compositorDrawsFrames()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    bool offered = false;
    static const wl_registry_listener listener{noteDecorationManager, ignoreRemoval};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

} // namespace

std::string firstPlatformTried(int argc, char* argv[])
{
    std::string platforms;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            platforms = argv[++i]; // as the toolkit does, the last one counts
    }
    if (platforms.empty()) {
        const char* chosen = std::getenv("QT_QPA_PLATFORM");
        platforms = chosen != nullptr ? chosen : "";
    }
    if (platforms.empty()) {
        const char* session = std::getenv("XDG_SESSION_TYPE");
        const bool waylandSession =
            isSet("WAYLAND_DISPLAY") || (session != nullptr && std::strcmp(session, "wayland") == 0);
        return waylandSession ? "wayland" : "xcb";
    }
    // "wayland;xcb" tries Wayland first; "wayland:args" passes arguments to the plugin.
    return platforms.substr(0, platforms.find_first_of(";:"));
}

void leaveFramesToCompositor(int argc, char* argv[])
{
    // wayland-egl and the others are the player's explicit choice of the toolkit's integration. A
    // handed-over socket (WAYLAND_SOCKET) can be opened only once, and that is the toolkit's.
    if (firstPlatformTried(argc, argv) != "wayland" || isSet("WAYLAND_SOCKET"))
        return;
    if (isSet(kNoToolkitTitleBar) || isSet(kBufferIntegration))
        return;
    if (!compositorDrawsFrames())
        return;
    ::setenv(kNoToolkitTitleBar, "1", 1);
    switchedOffForToolkit = true;
}

void restorePlayersEnvironment()
{
    if (!switchedOffForToolkit)
        return;
    ::unsetenv(kNoToolkitTitleBar);
    switchedOffForToolkit = false;
}

} // namespace glintrow
