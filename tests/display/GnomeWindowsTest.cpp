// GNOME's compositor, mutter, draws no frames and places every window itself. Run by with-mutter,
// this checks that the game stays usable there: the main window has the toolkit's title bar, and
// after How to play, About or a promotional window opens (mutter puts them at the top-left corner,
// over the main window's menus), one click on the main window brings its menus back within reach.
// The pointer is moved and clicked for real, through the X server that mutter is nested in.
#include "ActivationWatch.h"
#include "CommandLine.h"
#include "Form1.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "KeepModulesMapped.h"
#include "MainMenu.h"
#include "WaylandFrames.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>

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

// A jump onto a window may reach it as an entry alone; the last pixel is a real motion, which mutter
// always passes on as one.
bool movePointer(QPoint to)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(to.x() - 1), QString::number(to.y()),
                    QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("0")});
}

// One jump: coming from outside, the window it lands on hears of an entry (at times also of a move
// to the same spot), which tells nothing of its zoom.
bool jumpPointer(QPoint to)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

bool stepPointerRight()
{
    return xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("0")});
}

bool click()
{
    return xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// What the compositor tells the program's windows about the pointer: which one it is over, where it
// moved to on them (as precisely as the compositor gives it) and how often it left one.
class PointerWatch : public QObject {
public:
    PointerWatch() { qApp->installEventFilter(this); }

    struct Move {
        QPointer<QWindow> window;
        QPointF position; // in the window's own coordinates
    };
    QPointer<QWindow> window;
    QList<Move> moves;
    int leaves = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return QObject::eventFilter(watched, event);
        auto* target = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Enter) {
            window = target;
        } else if (event->type() == QEvent::Leave) {
            if (window == target)
                window = nullptr;
            ++leaves;
        } else if (event->type() == QEvent::MouseMove) {
            window = target;
            moves.append({target, static_cast<QSinglePointEvent*>(event)->position()});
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
    void findOrigin(QPoint inside);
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
    const QPoint target = title.center();
    QVERIFY(movePointer(m_origin + target));
    // Reports of the move before may still be on their way: the one that counts is of the last pixel.
    const auto lastMoveIsOnTarget = [this, target] {
        const auto& moves = m_pointer.moves;
        return !moves.isEmpty() && moves.last().window == form().windowHandle() &&
               moves.last().position == QPointF(target);
    };
    QTRY_VERIFY2(lastMoveIsOnTarget(), qPrintable(menu->title() + QStringLiteral(" is out of reach")));
}

// Finds where the main window's client area starts on the output, from where the compositor says
// the pointer at `inside` is on it, and leaves the pointer there. mutter zooms a window in from its
// centre as it appears, for a quarter of a second, and meanwhile reports the pointer through the
// zoom: a reading counts once a one-pixel step reads as one pixel.
void GnomeWindowsTest::findOrigin(QPoint inside)
{
    const QPoint outside(1279, 899); // the output's bottom-right corner, away from every window
    const auto leaveAll = [this, outside] {
        const int leaves = m_pointer.leaves;
        QVERIFY(jumpPointer(outside));
        // Nothing to wait for when the pointer was over none of the windows.
        if (!m_pointer.window.isNull())
            QTRY_VERIFY2(m_pointer.leaves > leaves && m_pointer.window.isNull(),
                         "a window covers the output's corner");
    };
    const QDeadlineTimer deadline(5000);
    for (;;) {
        leaveAll();
        if (QTest::currentTestFailed())
            return;
        m_pointer.moves.clear();
        QVERIFY(jumpPointer(inside - QPoint(2, 0)));
        QTRY_VERIFY2(m_pointer.window == form().windowHandle(),
                     "the main window is covered at the output's centre");
        QVERIFY(stepPointerRight());
        QVERIFY(stepPointerRight());
        // Leaving again closes the reports of the two steps: the compositor sends them in order.
        leaveAll();
        if (QTest::currentTestFailed())
            return;
        const auto& moves = m_pointer.moves;
        QVERIFY(moves.size() >= 2 && moves.last().window == form().windowHandle());
        if (moves.last().position - moves[moves.size() - 2].position == QPointF(1, 0)) {
            m_origin = inside - moves.last().position.toPoint();
            break;
        }
        QVERIFY2(!deadline.hasExpired(), "the main window is still being zoomed in");
    }
    QVERIFY(jumpPointer(inside));
    QTRY_VERIFY(m_pointer.window == form().windowHandle());
}

void GnomeWindowsTest::oneClickOnTheMainWindowBringsItsMenusBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("staysOpen"); // How to play and About hide as the main window becomes active
    QTest::newRow("How to play") << QStringLiteral("How to play") << false;
    QTest::newRow("About") << QStringLiteral("About") << false;
    QTest::newRow("promotion") << QStringLiteral("promotion 0") << true;
}

void GnomeWindowsTest::oneClickOnTheMainWindowBringsItsMenusBack()
{
    QFETCH(QString, window);
    QFETCH(bool, staysOpen);
    const QPointer<QWidget> opened = test::openThroughMenu(*m_windows, window);
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTRY_VERIFY(m_activations.activated == opened);

    // Wayland tells no window where it is, but it tells a window where the pointer is on it. The
    // centre of the output lies inside the main window wherever mutter puts it (the window is more
    // than half the output's size each way) and outside the corner where the other one went: one
    // click there, where the compositor says the pointer is over the main window.
    findOrigin(QPoint(640, 450));
    if (QTest::currentTestFailed())
        return;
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
