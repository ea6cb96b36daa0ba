#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace glintrow {

namespace {

// The per-user bus that the D-Bus library finds on its own when no address is given: a socket of
// ours in the runtime directory.
bool userBusRuns()
{
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        return false;
    struct stat socket {};
    const QByteArray path = runtimeDir + "/bus";
    return ::stat(path.constData(), &socket) == 0 && S_ISSOCK(socket.st_mode) && socket.st_uid == ::getuid();
}

} // namespace

// With no session bus to find, the D-Bus library "autolaunches" one through dbus-launch the first
// time the toolkit asks for the bus (the accessibility bridge and the global menu both do, at
// start). That daemon outlives the game, and the attempt leaks a buffer in the library, which
// LeakSanitizer reports. An address without a transport makes each of those look-ups fail at once
// and start nothing; the web browser, started from the game, inherits it and starts none either.
// A bus that runs is left as it is, so screen readers still reach the game.
void keepSessionBusFromStarting()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusRuns())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Qt 6.4 asks once, at start, whether a screen reader runs, and is never told of one that starts
// later; on X11 the accessibility bus's address on the root window does not help either, as the
// toolkit drops the news of it. Told to be always on, the toolkit joins the accessibility bus
// whenever the session has one, as GTK programs do, and a screen reader that starts later finds
// the game there. Its bridge sends only the kinds of events that some tool asked for. Set only if
// the user did not set it.
void reachScreenReadersStartedLater()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace glintrow
