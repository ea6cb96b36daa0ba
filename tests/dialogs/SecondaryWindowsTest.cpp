// The life of the secondary windows as the main window's menu drives them: one of each at most,
// hiding when another window of ours becomes active, released by the close box and by the exit
// sequence.
#include "SecondaryWindows.h"
#include "Form2.h"
#include "Form3.h"
#include "PromoWindow.h"
#include "WindowActions.h"

#include <QLabel>
#include <QtTest>

using namespace glintrow;
using glintrow::test::isCentredOnScreen;

namespace {

// Picks one of the two single-instance windows, so each data-driven test runs the same body for
// both.
enum class Kind { HowToPlay, About };

// Shows the window, then returns the pointer SecondaryWindows now holds. A second show can then be
// checked for returning the same window.
QWidget* show(SecondaryWindows& windows, Kind kind)
{
    if (kind == Kind::HowToPlay) {
        windows.showHowToPlay();
        return windows.howToPlayWindow();
    }
    windows.showAbout();
    return windows.aboutWindow();
}

QWidget* current(const SecondaryWindows& windows, Kind kind)
{
    // Reads the held pointer without showing anything. The cast gives the conditional operator one
    // common type for the two accessors' different return types.
    return kind == Kind::HowToPlay ? static_cast<QWidget*>(windows.howToPlayWindow()) : windows.aboutWindow();
}

// Every top-level widget that is one of the secondary windows, after pending deletions ran.
int secondaryWindowsAlive()
{
    // Windows closed with a deferred delete only go away when those events run. Running them first
    // means a window already released is not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form2*>(widget) || qobject_cast<Form3*>(widget) ||
            qobject_cast<PromoWindow*>(widget))
            ++count;
    }
    return count;
}

} // namespace

// Lets Kind be stored in a test data column and read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingTwiceGivesOneVisibleWindow_data() { kinds(); }
    void showingTwiceGivesOneVisibleWindow();
    void activatingTheMainWindowHidesIt_data() { kinds(); }
    void activatingTheMainWindowHidesIt();
    void switchingToAnotherApplicationLeavesItShown_data() { kinds(); }
    void switchingToAnotherApplicationLeavesItShown();
    void activationArrivingLateStillHidesIt_data() { kinds(); }
    void activationArrivingLateStillHidesIt();
    void showingAHiddenWindowBringsItBackAsItWas_data() { kinds(); }
    void showingAHiddenWindowBringsItBackAsItWas();
    void closeBoxReleasesItAndTheNextOneIsNewAndCentred_data() { kinds(); }
    void closeBoxReleasesItAndTheNextOneIsNewAndCentred();
    void openingAboutHidesAVisibleHowToPlay();
    void eachOtherGameHasItsOwnSingleWindow();
    void escapeClosesItAsTheCloseBoxDoes_data();
    void escapeClosesItAsTheCloseBoxDoes();
    void closeAllLeavesNoSecondaryWindow_data();
    void closeAllLeavesNoSecondaryWindow();

private:
    void kinds();
    // Stands in for the main window: another window of the program.
    QWidget* m_mainWindow = nullptr;
};

// One column named "kind" with a row for each window, shared by every _data function above that
// calls it.
void SecondaryWindowsTest::kinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("How to play") << Kind::HowToPlay;
    QTest::newRow("About") << Kind::About;
}

void SecondaryWindowsTest::init()
{
    m_mainWindow = new QWidget;
    m_mainWindow->setWindowTitle(QStringLiteral("main"));
    m_mainWindow->setGeometry(10, 10, 200, 100);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void SecondaryWindowsTest::cleanup()
{
    // Each test's SecondaryWindows is a local that has gone out of scope before cleanup runs. This
    // check therefore fails if destroying it, or anything before, left a secondary window alive.
    delete m_mainWindow;
    QCOMPARE(secondaryWindowsAlive(), 0);
}

void SecondaryWindowsTest::showingTwiceGivesOneVisibleWindow()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    QWidget* first = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(first));
    // Recorded once the window is active and placed, so the second show can be seen to keep the
    // place.
    const QRect placed = first->geometry();

    QCOMPARE(show(windows, kind), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->geometry(), placed);
    QCOMPARE(secondaryWindowsAlive(), 1);
}

void SecondaryWindowsTest::activatingTheMainWindowHidesIt()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    // A QPointer turns null if the window is deleted instead of hidden. The wait can then end, and
    // the next check reports the release instead of touching freed memory.
    QPointer<QWidget> window = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(window));

    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }));
    QVERIFY2(!window.isNull(), "hiding must not release the window");
    // SecondaryWindows still holds the hidden window, so the next show can bring back the same
    // one.
    QCOMPARE(current(windows, kind), window.data());
}

void SecondaryWindowsTest::switchingToAnotherApplicationLeavesItShown()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    QWidget* window = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The activation leaves the program: no window of ours is active any more.
    QApplication::setActiveWindow(nullptr);
    // Delivers the activation change before the checks read the window's state.
    QCoreApplication::processEvents();
    QVERIFY(!window->isActiveWindow());
    QVERIFY(window->isVisible());

    // Back in the program straight into the main window: this one had lost the activation before
    // and hears of nothing but the main window's activation, which still hides it.
    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

void SecondaryWindowsTest::activationArrivingLateStillHidesIt()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    QWidget* window = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Some platforms first take the activation away and only then give it to our other window.
    QApplication::setActiveWindow(nullptr);
    // Checked straight after each call, with no wait or event processing. Losing the activation
    // alone must not hide the window, and the main window's activation must hide it within the
    // call itself.
    QVERIFY(window->isVisible());
    QApplication::setActiveWindow(m_mainWindow);
    QVERIFY(!window->isVisible());
}

void SecondaryWindowsTest::showingAHiddenWindowBringsItBackAsItWas()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    QWidget* window = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Moves it off its first place by (30, 20). The geometry compared later then shows the place
    // was kept rather than worked out again.
    window->move(window->pos() + QPoint(30, 20));
    const QRect placed = window->geometry();
    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }));

    QCOMPARE(show(windows, kind), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), placed);
    // Showing the hidden window also makes it the active one again.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void SecondaryWindowsTest::closeBoxReleasesItAndTheNextOneIsNewAndCentred()
{
    QFETCH(Kind, kind);
    SecondaryWindows windows;
    QPointer<QWidget> closed = show(windows, kind);
    QVERIFY(QTest::qWaitForWindowActive(closed));
    // Moves it by (40, 40), so a centred next window proves a new placement and not the old one
    // brought back.
    closed->move(closed->pos() + QPoint(40, 40));

    // The window system's close request, as the close box sends it.
    QVERIFY(closed->windowHandle()->close());
    // Released means both deleted, so the QPointer is null, and forgotten, so the accessor returns
    // null.
    QVERIFY(QTest::qWaitFor([&] { return closed.isNull(); }));
    QVERIFY(current(windows, kind) == nullptr);

    QWidget* next = show(windows, kind);
    QVERIFY(next != nullptr);
    QVERIFY(next->isVisible());
    QVERIFY(isCentredOnScreen(next));
    // The new window is the only one alive: the closed one did not linger beside it.
    QCOMPARE(secondaryWindowsAlive(), 1);
}

void SecondaryWindowsTest::openingAboutHidesAVisibleHowToPlay()
{
    SecondaryWindows windows;
    windows.showHowToPlay();
    Form2* howToPlay = windows.howToPlayWindow();
    QVERIFY(QTest::qWaitForWindowActive(howToPlay));

    windows.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(windows.aboutWindow()));
    // Showing About hides How to play, but does not release it: the accessor still returns the
    // same pointer.
    QVERIFY(!howToPlay->isVisible());
    QCOMPARE(windows.howToPlayWindow(), howToPlay);
}

void SecondaryWindowsTest::eachOtherGameHasItsOwnSingleWindow()
{
    SecondaryWindows windows;
    windows.showOtherGame(0);
    windows.showOtherGame(1);
    windows.showOtherGame(0);
    // Out-of-range indices, 2 and -1, open nothing. Showing entry 0 twice reuses its window, so
    // exactly two windows are alive.
    windows.showOtherGame(2); // no such entry
    windows.showOtherGame(-1);

    QVERIFY(windows.promoWindow(0) != nullptr && windows.promoWindow(1) != nullptr);
    QVERIFY(windows.promoWindow(0) != windows.promoWindow(1));
    // Each promotional window's caption is its own entry's title, proving the two were not mixed
    // up.
    QCOMPARE(windows.promoWindow(0)->windowTitle(), QStringLiteral("Marblefall"));
    QCOMPARE(windows.promoWindow(1)->windowTitle(), QStringLiteral("Hexaglow"));
    QCOMPARE(secondaryWindowsAlive(), 2);
}

void SecondaryWindowsTest::escapeClosesItAsTheCloseBoxDoes_data()
{
    // Values 0 and 1 are How to play and About; 2 and 3 are promotional entries 0 and 1.
    QTest::addColumn<int>("window"); // How to play, About, then the promotional windows
    QTest::newRow("How to play") << 0;
    QTest::newRow("About") << 1;
    QTest::newRow("first other game") << 2;
    QTest::newRow("second other game") << 3;
}

// Pressed where the window's focus is, as the keyboard does.
void SecondaryWindowsTest::escapeClosesItAsTheCloseBoxDoes()
{
    QFETCH(int, window);
    SecondaryWindows windows;
    // For promotional rows, the comma expression shows entry window - 2, then yields its window.
    QPointer<QWidget> shown = window == 0 ? show(windows, Kind::HowToPlay)
                              : window == 1
                                  ? show(windows, Kind::About)
                                  : (windows.showOtherGame(window - 2), windows.promoWindow(window - 2));
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // Escape is sent to the focused child, as a keyboard would send it, so the child must let it
    // reach the window. Without a focused child there would be nothing to send it to.
    QVERIFY(shown->focusWidget() != nullptr);
    QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return shown.isNull(); }));
    QCOMPARE(secondaryWindowsAlive(), 0);
}

void SecondaryWindowsTest::closeAllLeavesNoSecondaryWindow_data()
{
    QTest::addColumn<bool>("openHowToPlay");
    QTest::addColumn<bool>("openPromos");

    QTest::newRow("About shown, How to play hidden, promos never opened") << true << false;
    QTest::newRow("About shown, How to play never opened") << false << false;
    QTest::newRow("everything opened, About shown last") << true << true;
}

void SecondaryWindowsTest::closeAllLeavesNoSecondaryWindow()
{
    QFETCH(bool, openHowToPlay);
    QFETCH(bool, openPromos);
    SecondaryWindows windows;
    // Promotional windows are opened first, so About is the last shown and the active one.
    if (openPromos) {
        windows.showOtherGame(0);
        windows.showOtherGame(1);
    }
    if (openHowToPlay) {
        windows.showHowToPlay();
        QVERIFY(QTest::qWaitForWindowActive(windows.howToPlayWindow()));
    }
    windows.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(windows.aboutWindow()));
    if (openHowToPlay)
        QVERIFY(!windows.howToPlayWindow()->isVisible());

    windows.closeAll();

    // Released at once, before the main window closes.
    QVERIFY(windows.aboutWindow() == nullptr);
    QVERIFY(windows.howToPlayWindow() == nullptr);
    QVERIFY(windows.promoWindow(0) == nullptr && windows.promoWindow(1) == nullptr);
    QCOMPARE(secondaryWindowsAlive(), 0);

    // A second run, as when the exit command is followed by the close request, does nothing.
    windows.closeAll();
    QCOMPARE(secondaryWindowsAlive(), 0);
}

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
