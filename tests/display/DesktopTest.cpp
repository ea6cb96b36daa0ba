// The game on a real display server: X11 with and without a window manager, and Wayland. Run by
// with-x11 and with-weston, which start the server and stop it again.
#include "ActivationWatch.h"
#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Game.h"
#include "GameScene.h"
#include "GameWindows.h"
#include "MainMenu.h"
#include "PictureBox.h"
#include "SessionBus.h"
#include "ShownWindows.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace glintrow;
using namespace glintrow::test;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The client area as the scene should paint it: black, with the scene at its place.
QImage expectedClientArea(const Form1& form)
{
    const QWidget* client = form.centralWidget();
    QImage expected(client->size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    painter.drawPixmap(form.scene().PicBack->pos(), form.scene().PicBack->grab());
    return expected;
}

// What the X server shows in the client area. Wayland lets no client read the screen.
QImage shownClientArea(const Form1& form)
{
    const QImage window = form.screen()->grabWindow(form.winId()).toImage();
    return window.copy(form.centralWidget()->geometry()).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void sceneFillsTheClientAreaAtTheDesignedSize();
    void aLargerWindowShowsTheSceneCentred();
    void aLevelIsPlayedAndSolvedThroughTheWindow();
    void closingEndsTheProgramWithEveryWindowOpen_data();
    void closingEndsTheProgramWithEveryWindowOpen();
};

void DesktopTest::sceneFillsTheClientAreaAtTheDesignedSize()
{
    ShownWindows shown;
    Form1& form = shown.form;
    QVERIFY(shown.exposed);

    // Whatever frame the desktop draws, at most one pixel of the scene is cut off on any side:
    // a column on the left and on the right, a row at the top.
    QTRY_COMPARE(form.centralWidget()->size(), QSize(782, 509));
    QCOMPARE(form.scene().PicBack->geometry(), QRect(-1, -1, 784, 510));
    if (onX11())
        QTRY_COMPARE(shownClientArea(form), expectedClientArea(form));
}

void DesktopTest::aLargerWindowShowsTheSceneCentred()
{
    ShownWindows shown;
    Form1& form = shown.form;
    QVERIFY(shown.exposed);
    QTRY_COMPARE(form.centralWidget()->size(), QSize(782, 509));

    const int d = 30;
    form.resize(form.size() + QSize(2 * d, 2 * d));
    QTRY_COMPARE(form.centralWidget()->size(), QSize(782 + 2 * d, 509 + 2 * d));
    QCOMPARE(form.scene().PicBack->pos(), QPoint(d - 1, d - 1));
    if (onX11())
        QTRY_COMPARE(shownClientArea(form), expectedClientArea(form));
}

void DesktopTest::aLevelIsPlayedAndSolvedThroughTheWindow()
{
    ShownWindows shown;
    Form1& form = shown.form;
    QVERIFY(shown.exposed);
    form.menu().mnuGamePlayGame->trigger();
    QVERIFY(fire(form, GameTimer::Timer4));

    // Level 1 is scrambled by one step: the piece that moved steps back over the one it displaced.
    QVERIFY(clickStepThatSolves(form));

    QVERIFY(fire(form, GameTimer::Timer3));
    QVERIFY(form.scene().lblCongratulations->isVisible());
    QVERIFY(fire(form, GameTimer::Timer2));
    QCOMPARE(form.game().iLevel(), 2);
    QVERIFY(form.scene().Label3->isVisible());
    QVERIFY(form.timer(GameTimer::Timer4).isActive());
}

void DesktopTest::closingEndsTheProgramWithEveryWindowOpen_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("close box") << false;
    QTest::newRow("Exit") << true;
}

void DesktopTest::closingEndsTheProgramWithEveryWindowOpen()
{
    QFETCH(bool, byExit);

    ActivationWatch activations;
    ShownWindows shown;
    Form1& form = shown.form;
    QVERIFY(shown.exposed);
    // Each window is on screen before the next opens; How to play and About may hide again as
    // the next one becomes active, as they do for a player. Where a window manager activates
    // windows, each activation is awaited: a late one for the window before would hide How to play
    // or About just after they appeared.
    const bool managerActivates = qEnvironmentVariableIsSet("GLINTROW_WINDOW_MANAGER");
    if (managerActivates)
        QTRY_VERIFY(activations.activated == &form);
    const MainMenu& menu = form.menu();
    for (const char* name : {"How to play", "About", "promotion 0", "promotion 1"}) {
        QWidget* window = openThroughMenu(shown.windows, QLatin1String(name));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (managerActivates)
            QTRY_VERIFY(activations.activated == window);
    }

    QTimer::singleShot(0, &form, [&] {
        if (byExit)
            menu.mnuGameExit->trigger();
        else
            form.windowHandle()->close(); // as the desktop's close request arrives
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // a guard, not a wait
    QCOMPARE(QApplication::exec(), 0);
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// As the game does: a run on a bare X display must start no session bus.
int main(int argc, char* argv[])
{
    keepSessionBusFromStarting();
    QApplication application(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopTest.moc"
