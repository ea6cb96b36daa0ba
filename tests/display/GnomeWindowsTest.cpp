// GNOME's compositor, mutter, draws no frames and places every window itself. Run by with-mutter,
// this checks that the game stays usable there: the main window has the toolkit's title bar, and
// after How to play, About or a promotional window opens (mutter puts them at the top-left corner,
// over the main window's menus), one click on the main window brings its menus back within reach.
// The pointer is moved and clicked for real, through the X server that mutter is nested in.
#include "ActivationWatch.h"
#include "CommandLine.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "KeepModulesMapped.h"
#include "MainMenu.h"
#include "PromoWindow.h"
#include "WaylandFrames.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace glintrow;

namespace {

// Runs xdotool on the X display that carries mutter's input.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("GLINTROW_POINTER_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// mutter tells a window about a pointer that jumps onto it, but not about one that jumps within it;
// the last pixel is a real motion, which it always passes on.
bool movePointer(QPoint to)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(to.x() - 1), QString::number(to.y()),
                    QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("0")});
}

bool click()
{
    return xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Where the compositor last told one of the program's windows that the pointer moved.
class PointerWatch : public QObject {
public:
    PointerWatch() { qApp->installEventFilter(this); }

    QPointer<QWindow> window;
    QPoint position; // in the window's own coordinates

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
            window = static_cast<QWindow*>(watched);
            position = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class GnomeWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void theMainWindowHasItsTitleBar();
    void oneClickOnTheMainWindowBringsItsMenusBack_data();
    void oneClickOnTheMainWindowBringsItsMenusBack();

private:
    Form1& form() { return m_windows->mainWindow(); }
    QWidget* openThroughMenu(const QString& window);
    void pointMenuTitle(const QMenu* menu);

    std::unique_ptr<GameWindows> m_windows;
    ActivationWatch m_activations;
    PointerWatch m_pointer;
    QPoint m_origin; // the main window's top-left corner on mutter's output
};

void GnomeWindowsTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_windows = showMainWindow(StartOptions{});
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // The title bar has loaded the graphics driver by now (see toolkit-title-bar-lsan.supp).
    glintrow::test::keepLoadedModulesMapped();
    // As a player finds it: the main window active, before any command of its menu.
    QTRY_VERIFY(m_activations.activated == &form());
}

// Each case starts from the main window alone and active. As the others close, mutter gives the
// activation back to the main window: that comes first, or it would hide the next case's window.
void GnomeWindowsTest::cleanup()
{
    m_windows->secondaryWindows().closeAll();
    QTRY_VERIFY(m_activations.activated == &form());
}

void GnomeWindowsTest::cleanupTestCase()
{
    m_windows.reset();
}

void GnomeWindowsTest::theMainWindowHasItsTitleBar()
{
    const QMargins frame = form().windowHandle()->frameMargins();
    QVERIFY2(frame.top() > frame.bottom(), "no title bar");
}

// Within reach: the pointer moved onto the menu's title is over the main window's menu bar, on
// that title, as the compositor reports it, and not over another window.
void GnomeWindowsTest::pointMenuTitle(const QMenu* menu)
{
    const QMenuBar* bar = form().menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction()).translated(bar->mapTo(&form(), QPoint()));
    m_pointer.window = nullptr;
    QVERIFY(movePointer(m_origin + title.center()));
    QTRY_VERIFY(!m_pointer.window.isNull());
    QVERIFY2(m_pointer.window == form().windowHandle() && title.contains(m_pointer.position),
             qPrintable(menu->title() + QStringLiteral(" is out of reach")));
}

void GnomeWindowsTest::oneClickOnTheMainWindowBringsItsMenusBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("staysOpen"); // How to play and About hide as the main window becomes active
    QTest::newRow("How to play") << QStringLiteral("How to play") << false;
    QTest::newRow("About") << QStringLiteral("About") << false;
    QTest::newRow("promotion") << QStringLiteral("promotion") << true;
}

// Opens one of the other windows through the main window's menu and returns it.
QWidget* GnomeWindowsTest::openThroughMenu(const QString& window)
{
    const MainMenu& menu = form().menu();
    SecondaryWindows& others = m_windows->secondaryWindows();
    if (window == QLatin1String("How to play")) {
        menu.mnuHelpTutorial->trigger();
        return others.howToPlayWindow();
    }
    if (window == QLatin1String("About")) {
        menu.mnuHelpAbout->trigger();
        return others.aboutWindow();
    }
    menu.otherGames[0]->trigger();
    return others.promoWindow(0);
}

void GnomeWindowsTest::oneClickOnTheMainWindowBringsItsMenusBack()
{
    QFETCH(QString, window);
    QFETCH(bool, staysOpen);
    const QPointer<QWidget> opened = openThroughMenu(window);
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTRY_VERIFY(m_activations.activated == opened);

    // Wayland tells no window where it is, but it tells a window where the pointer is on it. The
    // centre of the output lies inside the main window wherever mutter puts it (the window is more
    // than half the output's size each way) and outside the corner where the other one went: one
    // click there, where the compositor says the pointer is over the main window.
    const QPoint centre(640, 450);
    m_pointer.window = nullptr;
    QVERIFY(movePointer(centre));
    QTRY_VERIFY(!m_pointer.window.isNull());
    QVERIFY2(m_pointer.window == form().windowHandle(), "the main window is covered at the output's centre");
    m_origin = centre - m_pointer.position;
    QVERIFY(click());
    QTRY_VERIFY(m_activations.activated == &form());
    QCOMPARE(opened->isVisible(), staysOpen);

    const MainMenu& menu = form().menu();
    pointMenuTitle(menu.mnuGame);
    pointMenuTitle(menu.mnuOtherGames);
    // And a click there opens the menu.
    QVERIFY(click());
    QTRY_VERIFY(menu.mnuOtherGames->isVisible());
    menu.mnuOtherGames->hide();
}

// Starts as the game does.
int main(int argc, char* argv[])
{
    leaveFramesToCompositor(argc, argv);
    QApplication application(argc, argv);
    GnomeWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GnomeWindowsTest.moc"
