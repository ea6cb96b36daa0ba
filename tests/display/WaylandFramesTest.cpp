// Who draws the game's frames on a Wayland compositor, what that loads, and what the web browser
// inherits. Run by with-sway (a compositor that draws the frames) and with-weston (one that does
// not); the test's environment says what to expect:
//   GLINTROW_EXPECTED_FRAME  "compositor": sway draws each window's title bar, the toolkit none;
//                            "toolkit": the toolkit draws its own title bar.
//   GLINTROW_EXPECTED_MESA   "none": as each window shows, no EGL driver is mapped; "mapped": the
//                            toolkit loaded its EGL integration, as the player's own setting
//                            asked. Unset: not checked (the toolkit's title bar needs it).
#include "WaylandFrames.h"
#include "ActivationWatch.h"
#include "CommandLine.h"
#include "Form1.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "KeepModulesMapped.h"
#include "MainMenu.h"
#include "PromoWindow.h"
#include "SessionBus.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <link.h>
#include <unistd.h> // environ

#include <functional>
#include <memory>

using namespace glintrow;

namespace {

// The environment as the game found it, before it touched the toolkit's switches.
QStringList playersEnvironment;
// Where the stand-in for the desktop's URL handler records the environment it was started with.
QString browserRecord;

QStringList currentEnvironment()
{
    QStringList variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables << QString::fromLocal8Bit(*variable);
    variables.sort();
    return variables;
}

// What Qt's EGL integration brings: the integration itself, Mesa's EGL and GLX vendor libraries, its
// drivers and their helpers. libEGL.so.1, libOpenGL.so.0 and libGLX.so.0 are not among them: they
// are the vendor-neutral dispatchers that the toolkit's GUI library links on every platform, and they
// load no driver by themselves.
QStringList eglLibrariesMapped()
{
    QStringList found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* data) {
            static const QRegularExpression driver(QStringLiteral(
                R"(^(libEGL_|libGLX_|libgbm|libglapi|libwayland-egl|libqt-plugin-wayland-egl|libQt6WaylandEgl|libQt6OpenGL)|_dri\.so)"));
            const QString name = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName();
            if (driver.match(name).hasMatch())
                static_cast<QStringList*>(data)->append(name);
            return 0;
        },
        &found);
    return found;
}

// sway's view of a window of this process: its container in the layout tree, found by the title.
QJsonObject swayContainer(const QString& title)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0)
        return {};
    const std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& node) -> QJsonObject {
        if (node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid() &&
            node.value(QStringLiteral("name")).toString() == title)
            return node;
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
                QJsonObject found = find(child.toObject());
                if (!found.isEmpty())
                    return found;
            }
        }
        return {};
    };
    return find(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
}

} // namespace

class WaylandFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowHasOneFrame_data();
    void everyWindowHasOneFrame();
    void theWebBrowserGetsThePlayersEnvironment();
    void cleanupTestCase();

private:
    QWidget* open(const QString& window);

    std::unique_ptr<GameWindows> m_windows;
    ActivationWatch m_activations;
    // sway (found through its control socket) activates each new window; a headless weston, with
    // no seat, activates none.
    const bool m_compositorActivates = qEnvironmentVariableIsSet("SWAYSOCK");
};

void WaylandFramesTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // As the game starts: the main window is the first one.
    m_windows = showMainWindow(StartOptions{});
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow()));
    // Whatever graphics driver the first window loaded is mapped by now (see
    // toolkit-title-bar-lsan.supp).
    glintrow::test::keepLoadedModulesMapped();
    if (m_compositorActivates)
        QTRY_VERIFY(m_activations.activated == &m_windows->mainWindow());
}

// Each case starts from the main window alone. Where the compositor gives the activation back to the
// main window as the others close, that comes first: it would hide the next case's How to play or
// About, as a click on the main window does for a player.
void WaylandFramesTest::cleanup()
{
    m_windows->secondaryWindows().closeAll();
    if (m_compositorActivates)
        QTRY_VERIFY(m_activations.activated == &m_windows->mainWindow());
}

void WaylandFramesTest::cleanupTestCase()
{
    m_windows.reset();
}

// The main window, or one that the main window's menu opens, as a player does.
QWidget* WaylandFramesTest::open(const QString& window)
{
    if (window == QLatin1String("main"))
        return &m_windows->mainWindow();
    return test::openThroughMenu(*m_windows, window);
}

void WaylandFramesTest::everyWindowHasOneFrame_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "How to play", "About", "promotion 0", "promotion 1"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void WaylandFramesTest::everyWindowHasOneFrame()
{
    QFETCH(QString, window);
    QWidget* shown = open(window);
    QVERIFY(shown != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (m_compositorActivates)
        QTRY_VERIFY(m_activations.activated == shown);
    const QMargins toolkitFrame = shown->windowHandle()->frameMargins();

    const QByteArray expectedFrame = qgetenv("GLINTROW_EXPECTED_FRAME");
    if (expectedFrame == "toolkit") {
        QVERIFY2(toolkitFrame.top() > toolkitFrame.bottom(), "no title bar of the toolkit's");
    } else {
        QCOMPARE(expectedFrame, QByteArray("compositor"));
        QCOMPARE(toolkitFrame, QMargins());
        // "normal" is sway's own title bar and border; a window that draws its own frame shows
        // "csd". sway lists a window once it has its first picture, which may come after the
        // toolkit's exposure.
        QTRY_COMPARE(swayContainer(shown->windowTitle()).value(QStringLiteral("border")).toString(),
                     QStringLiteral("normal"));
    }

    // Each window is made as it shows: whatever it needed is mapped by now.
    const QByteArray expectedMesa = qgetenv("GLINTROW_EXPECTED_MESA");
    const QStringList mapped = eglLibrariesMapped();
    if (expectedMesa == "none")
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(u' ')));
    else if (expectedMesa == "mapped")
        QVERIFY2(!mapped.isEmpty(), "the player's choice of the toolkit's integration was overridden");
}

// The web site opens through the desktop's URL handler, which on Wayland is xdg-open: here a
// stand-in that records the environment it was started with.
void WaylandFramesTest::theWebBrowserGetsThePlayersEnvironment()
{
    auto* promo = qobject_cast<PromoWindow*>(open(QStringLiteral("promotion 0")));
    QVERIFY(promo != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(promo));
    QWidget* picture = promo->findChild<QWidget*>(QStringLiteral("picture"));
    QVERIFY(picture != nullptr);
    QTest::mouseClick(picture, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(browserRecord), 10000);
    QFile record(browserRecord);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QStringList inherited = QString::fromLocal8Bit(record.readAll()).split(QChar(0), Qt::SkipEmptyParts);
    inherited.sort();
    QCOMPARE(inherited, playersEnvironment);
}

// Starts as the game does, with the stand-in browser first on the search path.
int main(int argc, char* argv[])
{
    const QTemporaryDir records;
    browserRecord = records.filePath(QStringLiteral("browser-environment"));
    qputenv("GLINTROW_BROWSER_RECORD", browserRecord.toLocal8Bit());
    qputenv("PATH", GLINTROW_FAKE_BROWSER_DIR ":" + qgetenv("PATH"));

    qputenv("QT_QTESTLIB_RUNNING", "1"); // the test library's own mark, which it sets as it starts
    keepSessionBusFromStarting();
    playersEnvironment = currentEnvironment();
    leaveFramesToCompositor(argc, argv);
    QApplication application(argc, argv);
    WaylandFramesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandFramesTest.moc"
