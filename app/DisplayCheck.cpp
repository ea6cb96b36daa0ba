#include "DisplayCheck.h"

#include "Language.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace glintrow {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category; // the toolkit's category names live as long as the program
    QString text;
};

QtMessageHandler passOn = nullptr;
const EarlyWords* lineWords = nullptr;
QMutex heldLock;
std::vector<HeldMessage> held;

// The platforms the toolkit tried, in order, as it named them when each one failed.
QStringList triedPlatforms()
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    QStringList platforms;
    for (const HeldMessage& message : held) {
        const QRegularExpressionMatch match = named.match(message.text);
        if (match.hasMatch() && !platforms.contains(match.captured(1)))
            platforms << match.captured(1);
    }
    if (platforms.isEmpty()) // the toolkit's own choice when nothing names another
        platforms =
            qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")).split(u';', Qt::SkipEmptyParts);
    return platforms;
}

QString say(const char* source)
{
    return lineWords->game("glintrow::DisplayCheck", source);
}

QString x11Display()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    //: What was tried, in the line about a missing display.
    return display.isEmpty()
               ? say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "X11, but DISPLAY is not set"))
               //: What was tried; %1 is the X display's name, such as ":0".
               : say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "X11 display \"%1\"")).arg(display);
}

// Where the Wayland client library looks for the compositor's socket.
QString waylandSocket()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    //: What was tried; %1 is the path of the compositor's socket.
    const QString socket = say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "Wayland socket \"%1\""));
    if (QDir::isAbsolutePath(name))
        return socket.arg(name);
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        //: What was tried, in the line about a missing display.
        return say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "Wayland, but XDG_RUNTIME_DIR is not set"));
    return socket.arg(runtimeDir + QLatin1Char('/') + name);
}

QString describe(const QString& platform)
{
    if (platform == QLatin1String("xcb"))
        return x11Display();
    if (platform.startsWith(QLatin1String("wayland")))
        return waylandSocket();
    //: What was tried; %1 is the name of the toolkit's platform plugin.
    return say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "the \"%1\" platform")).arg(platform);
}

QString noDisplayLine()
{
    QStringList tried;
    for (const QString& platform : triedPlatforms()) {
        const QString attempt = describe(platform);
        if (!tried.contains(attempt)) // wayland and wayland-egl look in one place
            tried << attempt;
    }
    const QString last = tried.takeLast();
    //: Joins the last of the places tried to those before it, which are joined by commas.
    const QString all = tried.isEmpty() ? last
                                        : say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "%1 and %2"))
                                              .arg(tried.join(QLatin1String(", ")), last);
    //: The one line printed when no display could be opened; %1 lists the places tried.
    return say(QT_TRANSLATE_NOOP("glintrow::DisplayCheck", "glintrow: found no display to open: tried %1"))
        .arg(all);
}

// Whether every platform the toolkit gave up failed for want of a display: it said that it could
// not connect to one before it gave that platform up. A plugin that is missing or broken fails
// for another reason, which the one line alone would hide.
bool onlyDisplaysWereMissing()
{
    static const QRegularExpression noDisplay(
        QStringLiteral("could not connect to display|Failed to create wl_display"));
    static const QRegularExpression gaveUp(QStringLiteral("Could not (load|find) the Qt platform plugin"));
    bool displayMissing = false;
    bool anyGivenUp = false;
    for (const HeldMessage& message : held) {
        if (message.text.contains(noDisplay)) {
            displayMissing = true;
        } else if (message.text.contains(gaveUp)) {
            if (!displayMissing)
                return false;
            anyGivenUp = true;
            displayMissing = false;
        }
    }
    return anyGivenUp;
}

void passOnHeld()
{
    for (const HeldMessage& message : held)
        passOn(message.type,
               QMessageLogContext(message.file, message.line, message.function, message.category),
               message.text);
    held.clear();
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QMutexLocker lock(&heldLock);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
    if (type != QtFatalMsg)
        return;
    if (!text.contains(QLatin1String("platform plugin"))) {
        // Not about the display: everything goes out as it came, and the toolkit aborts as usual.
        lock.unlock();
        endOpeningDisplay();
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine()));
    // The toolkit's own words follow, unless they only repeat that there was no display.
    if (!onlyDisplaysWereMissing())
        passOnHeld();
    // Straight out: the application object is half built, so no destructor may run now.
    std::_Exit(1);
}

} // namespace

void beginOpeningDisplay(const EarlyWords& words)
{
    lineWords = &words;
    passOn = qInstallMessageHandler(holdOrFail);
}

void endOpeningDisplay()
{
    qInstallMessageHandler(passOn);
    const QMutexLocker lock(&heldLock);
    passOnHeld();
}

} // namespace glintrow
