#include "WaylandFrames.h"

#include <wayland-client-protocol.h>

#include <dlfcn.h>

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

// The calls of libwayland-client that the question takes. The library is opened only where the
// toolkit goes to Wayland, whose plugin maps it next anyway (so it stays open): an X11 start maps
// none of it, and the game's package needs it no more than it needs the toolkit's Wayland plugin.
struct WaylandClient {
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);

    template <typename Function> Function find(const char* name) const
    {
        return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    }

    decltype(&wl_display_connect) connect = find<decltype(&wl_display_connect)>("wl_display_connect");
    decltype(&wl_display_roundtrip) roundtrip = find<decltype(&wl_display_roundtrip)>("wl_display_roundtrip");
    decltype(&wl_display_disconnect) disconnect =
        find<decltype(&wl_display_disconnect)>("wl_display_disconnect");
    decltype(&wl_proxy_marshal_flags) marshal =
        find<decltype(&wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
    decltype(&wl_proxy_get_version) version = find<decltype(&wl_proxy_get_version)>("wl_proxy_get_version");
    decltype(&wl_proxy_add_listener) addListener =
        find<decltype(&wl_proxy_add_listener)>("wl_proxy_add_listener");
    decltype(&wl_proxy_destroy) destroy = find<decltype(&wl_proxy_destroy)>("wl_proxy_destroy");
    const wl_interface* registryInterface = find<const wl_interface*>("wl_registry_interface");

    bool complete() const
    {
        return connect != nullptr && roundtrip != nullptr && disconnect != nullptr && marshal != nullptr &&
               version != nullptr && addListener != nullptr && destroy != nullptr &&
               registryInterface != nullptr;
    }
};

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
    const WaylandClient client;
    if (!client.complete())
        return false;
    wl_display* display = client.connect(nullptr);
    if (display == nullptr)
        return false;
    // What wl_display_get_registry and wl_registry_add_listener do, through the opened library.
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry = client.marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                        client.version(displayProxy), 0, nullptr);
    bool offered = false;
    static const wl_registry_listener listener{noteDecorationManager, ignoreRemoval};
    client.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)),
                       &offered);
    const bool answered = client.roundtrip(display) >= 0;
    client.destroy(registry);
    client.disconnect(display);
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
