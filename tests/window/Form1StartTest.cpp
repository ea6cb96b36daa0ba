// The main window as the program shows it at start, its menu, timers, centring and exit.
#include "BoardCells.h"
#include "CellWidget.h"
#include "CommandLine.h"
#include "Form1.h"
#include "Game.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "PictureBox.h"
#include "PictureColours.h"
#include "Pictures.h"
#include "Publisher.h"
#include "SceneLayout.h"
#include "ShownWindows.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <cmath>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// Searches the scene's descendants at any depth for a widget of that object name and returns
// nullptr when none has it, so the caller must know the name exists.
QWidget* sceneControl(const Form1& form, const QString& name)
{
    return form.scene().PicBack->findChild<QWidget*>(name);
}

// Everything a click could change: every control's place and visibility, the captions, the timers.
QStringList observableState(Form1& form)
{
    // Two snapshots compare equal only if every line matches in order, so a widget created or
    // destroyed by a click shows up as a difference just as a moved, shown or hidden one does.
    QStringList state;
    for (const QWidget* widget : form.scene().PicBack->findChildren<QWidget*>()) {
        const QRect g = widget->geometry();
        // One line per descendant of the scene: its object name, its x,y position, its width x
        // height, and whether it is hidden.
        state << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(widget->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(widget->isHidden());
    }
    // The captions count too, because a click that started play would change the step and level
    // numbers before any board appears.
    for (const QLabel* label : {form.scene().Label1, form.scene().Label2, form.scene().Label3})
        state << label->text();
    for (GameTimer t : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4})
        state << QString::number(form.timer(t).isActive());
    // The level is kept apart from Label2, so a game state that moves on without its caption is
    // still caught.
    state << QString::number(form.game().iLevel());
    return state;
}

} // namespace

// Every slot builds its own ShownWindows, so no test inherits the window, timers or game another
// one left behind.
class Form1StartTest : public QObject {
    Q_OBJECT

private slots:
    void windowFrameAndCaption();
    void controlsStandAtTheirPlacesWithTheirPictures_data();
    void controlsStandAtTheirPlacesWithTheirPictures();
    void boardsTakeTheirPiecesAndRodsFromTheirPictures();
    void aPlacedCellShowsTheEmptyCellUntilPainted();
    void labelsShowTheirStartTextsInTheirStyle_data();
    void labelsShowTheirStartTextsInTheirStyle();
    void bannerLiesBeneathTheCongratulationPicture();
    void timersWaitStoppedAtTheirIntervals();
    void enablingARunningTimerKeepsItsPhase();
    void menusHaveTheirCaptionsInOrderWithoutKeys();
    void openingGameOrHelpHidesTheCongratulation_data();
    void openingGameOrHelpHidesTheCongratulation();
    void sceneOriginCentresInTheClientArea_data();
    void sceneOriginCentresInTheClientArea();
    void resizingKeepsTheSceneCentred();
    void aTallerMenuBarKeepsTheSceneCentred();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void exitEndsTheEventLoopWithAnotherWindowOpen();
    void menuCommandsForOtherWindowsAreSignalled();
    void clicksOnTheSceneAtStartChangeNothing();
    void theGameOpensCentredOnTheScreen();
};

// The client area must be 782 x 509 and start on the row right under the menu bar, with no size
// limit on the window and black showing wherever the scene does not reach.
void Form1StartTest::windowFrameAndCaption()
{
    ShownWindows shown;
    Form1& form = shown.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Glintrow - free puzzle game[www.glintrow.example]"));
    QCOMPARE(form.centralWidget()->size(), QSize(782, 509));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->geometry().bottom() + 1);
    QVERIFY(!form.windowIcon().isNull());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(!flags.testFlag(Qt::Tool)); // shown in the taskbar
    // Either an empty or a zero minimum size means no minimum was set.
    QVERIFY(form.minimumSize().isEmpty() || form.minimumSize() == QSize(0, 0));
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The scene is the client area's only child, and the client area is black around it.
    QCOMPARE(form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(form.scene().PicBack->parentWidget(), form.centralWidget());
    QVERIFY(form.centralWidget()->autoFillBackground());
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
}

// Each row gives a picture box, the widget it must sit in, its rectangle in that parent, the
// picture file it must show and whether it is visible before any game.
void Form1StartTest::controlsStandAtTheirPlacesWithTheirPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");

    QTest::newRow("PicSteps") << "PicSteps"
                              << "PicBack" << QRect(24, 24, 350, 93) << "panel_steps" << true;
    QTest::newRow("Picture2") << "Picture2"
                              << "PicBack" << QRect(408, 24, 350, 93) << "panel_level" << true;
    QTest::newRow("Picture1") << "Picture1"
                              << "PicBack" << QRect(600, 8, 175, 17) << "name_strip" << true;
    QTest::newRow("lblCongratulations")
        << "lblCongratulations"
        << "PicBack" << QRect(160, 272, 450, 80) << "congratulations" << false;
    // The separator waits out of sight until the first board, level 1's of 3 x 3 cells, gives it its rod.
    QTest::newRow("PicSeparator") << "PicSeparator"
                                  << "PicBack" << QRect(-16384, 104, 10, 385) << "rod_3" << false;
}

void Form1StartTest::controlsStandAtTheirPlacesWithTheirPictures()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, picture);
    QFETCH(bool, shown);

    // The trailing underscore is needed because QFETCH has already declared a local named shown.
    ShownWindows shown_;
    auto* box = shown_.form.findChild<PictureBox*>(name);
    QVERIFY(box != nullptr);
    QCOMPARE(box->parentWidget()->objectName(), parentName);
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(!box->isHidden(), shown);
    // The hidden pictures are decoded only when the first board needs them.
    if (!shown) {
        // Starting a game and running Timer4's tick builds level 1's 3 x 3 boards, which is what
        // gets the hidden boxes their pictures.
        shown_.form.game().newGameCommand();
        shown_.form.game().Timer4Tick();
    }
    QVERIFY(!box->picture().isNull());
    // Pixels are compared rather than pixmap objects, so a separately loaded copy of the same file
    // matches.
    QCOMPARE(box->picture().toImage(), loadPicture(picture).toImage());
}

// The pictures that only boards show, held by the window rather than by widgets of their own.
void Form1StartTest::boardsTakeTheirPiecesAndRodsFromTheirPictures()
{
    ShownWindows shown;
    // The piece pictures are read only once a first board is built, hence the same New Game and
    // tick as above.
    shown.form.game().newGameCommand();
    shown.form.game().Timer4Tick();
    const BoardCells& cells = shown.form.cells();
    // Two looks, each with a base and a captured picture for each of the six values 0 to 5; for
    // example the shapes' captured picture of value 2 is loaded as "piece_shape_captured_2".
    const std::pair<BoardCells::Look, const char*> looks[] = {{BoardCells::Look::Balls, "piece_"},
                                                              {BoardCells::Look::Shapes, "piece_shape_"}};
    for (const auto& [look, prefix] : looks) {
        for (int v = 0; v < 6; ++v) {
            const BoardCells::PieceLook& pieces = cells.pieces(look);
            QCOMPARE(pieces.picBase.at(v).toImage(),
                     loadPicture(QStringLiteral("%1base_%2").arg(QLatin1String(prefix)).arg(v)).toImage());
            QCOMPARE(
                pieces.picCaptured.at(v).toImage(),
                loadPicture(QStringLiteral("%1captured_%2").arg(QLatin1String(prefix)).arg(v)).toImage());
        }
    }
    // One rod per board side from 3 to 6, which is every size the boards come in.
    for (int side = 3; side <= 6; ++side)
        QCOMPARE(shown.form.scene().rodFor(side).toImage(),
                 loadPicture(QStringLiteral("rod_%1").arg(side)).toImage());
}

// A board's cells are placed, and the scene repainted, before their pieces are painted on them.
void Form1StartTest::aPlacedCellShowsTheEmptyCellUntilPainted()
{
    ShownWindows shown;
    // Only placeCell is called and no level is started, so nothing has painted a piece, and both
    // boards' cell 1 must already show the empty-cell picture.
    shown.form.placeCell(1, 1, 0, 3);
    for (const CellWidget* cell : {shown.form.cells().playerCell(1), shown.form.cells().goalCell(1)}) {
        QVERIFY(cell != nullptr && cell->picture() != nullptr && !cell->picture()->isNull());
        QCOMPARE(cell->picture()->toImage(), loadPicture(QStringLiteral("cell_empty")).toImage());
    }
}

// Each row gives a label, its parent, its rectangle, its font, its fill colour, whether it has a
// border, its starting text and whether it is visible at start.
void Form1StartTest::labelsShowTheirStartTextsInTheirStyle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    // The numbers sit on the panels' ellipse; the banner's yellow is its own.
    const QColor ellipse(colours::kPanelFace);
    // Label1 holds the step count starting at 0, and Label2 the level starting at 1.
    QTest::newRow("Label1") << "Label1"
                            << "PicSteps" << QRect(88, 48, 177, 25) << "Arial" << 18 << true << ellipse
                            << false << "0" << true;
    QTest::newRow("Label2") << "Label2"
                            << "Picture2" << QRect(96, 48, 153, 25) << "Arial" << 18 << true << ellipse
                            << false << "1" << true;
    // The banner starts hidden and bordered, with its own name as its text until a level is
    // announced.
    QTest::newRow("Label3") << "Label3"
                            << "PicBack" << QRect(272, 288, 233, 45) << "Tahoma" << 24 << false
                            << QColor(0xC0, 0xC0, 0x00) << true << "Label3" << false;
}

void Form1StartTest::labelsShowTheirStartTextsInTheirStyle()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(QColor, background);
    QFETCH(bool, bordered);
    QFETCH(QString, text);
    QFETCH(bool, shown);

    ShownWindows shown_;
    auto* label = shown_.form.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->parentWidget()->objectName(), parentName);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pointSize(), pointSize);
    QCOMPARE(label->font().bold(), bold);
    // All three labels draw white text.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(label->palette().color(QPalette::Window), background);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // The two checks together reject a box frame of another width as well as any frame other than
    // a box or none.
    QCOMPARE(label->frameShape() == QFrame::Box && label->lineWidth() == 1, bordered);
    QCOMPARE(label->frameShape() == QFrame::NoFrame, !bordered);
    QCOMPARE(label->text(), text);
    QCOMPARE(!label->isHidden(), shown);
}

void Form1StartTest::bannerLiesBeneathTheCongratulationPicture()
{
    ShownWindows shown;
    Form1& form = shown.form;
    // With only the banner up, nothing lies over its centre.
    form.showBanner();
    QWidget* scene = form.scene().PicBack;
    const QRect banner = form.scene().Label3->geometry();
    QCOMPARE(scene->childAt(banner.center()), form.scene().Label3);

    // Once the congratulation is visible, every fourth pixel of the banner in each direction must
    // hit the congratulation picture rather than the banner.
    form.setCongratulationsVisible(true);
    for (int x = banner.left(); x <= banner.right(); x += 4) {
        for (int y = banner.top(); y <= banner.bottom(); y += 4)
            QCOMPARE(scene->childAt(x, y), form.scene().lblCongratulations);
    }
    // Every picture box of the scene is drawn over the banner.
    const QObjectList children = scene->children();
    // A widget's children list is in stacking order, later siblings painted over earlier ones, so
    // every picture box and cell must come after Label3 in it.
    const qsizetype bannerIndex = children.indexOf(form.scene().Label3);
    for (qsizetype k = 0; k < children.size(); ++k) {
        if (qobject_cast<PictureBox*>(children[k]) || qobject_cast<CellWidget*>(children[k]))
            QVERIFY2(k > bannerIndex, qPrintable(children[k]->objectName()));
    }
}

void Form1StartTest::timersWaitStoppedAtTheirIntervals()
{
    ShownWindows shown;
    // Timer3 and Timer4 share an interval of 800 ms, and Timer2's is 500 ms.
    const std::array<std::pair<GameTimer, int>, 3> intervals{{
        {GameTimer::Timer2, 500},
        {GameTimer::Timer3, 800},
        {GameTimer::Timer4, 800},
    }};
    for (const auto& [timer, interval] : intervals) {
        QCOMPARE(shown.form.timer(timer).interval(), interval);
        QVERIFY(!shown.form.timer(timer).isActive());
    }
}

// Enabling Timer3 a second time while it runs must not restart its count.
void Form1StartTest::enablingARunningTimerKeepsItsPhase()
{
    ShownWindows shown;
    Form1& form = shown.form;
    QTimer& timer3 = form.timer(GameTimer::Timer3);
    form.setTimerEnabled(GameTimer::Timer3, true);
    QVERIFY(timer3.isActive());
    // A few milliseconds tell a kept phase from a restart, which would be back at 800.
    QVERIFY(QTest::qWaitFor([&] { return timer3.remainingTime() < 790; }, 2000));
    const int remaining = timer3.remainingTime();
    form.setTimerEnabled(GameTimer::Timer3, true);
    QVERIFY(timer3.isActive());
    // For example, 785 ms left before the second enabling must stay at most 785; a restart would
    // put it back near 800.
    QVERIFY(timer3.remainingTime() <= remaining);
    // Disabling stops the timer outright.
    form.setTimerEnabled(GameTimer::Timer3, false);
    QVERIFY(!timer3.isActive());
}

void Form1StartTest::menusHaveTheirCaptionsInOrderWithoutKeys()
{
    ShownWindows shown;
    // The menu bar must hold exactly the three menus Game, Other games and Help, in that order.
    const QList<QAction*> bar = shown.form.menuBar()->actions();
    QStringList menus;
    for (const QAction* action : bar)
        menus << action->text();
    QCOMPARE(menus, (QStringList{"Game", "Other games", "Help"}));

    // Separators appear as the dash the loop below writes for them, and the other-games items take
    // their captions from the first two entries of the publisher's list.
    const std::array<QStringList, 3> items{{
        {"New Game", "-", "Exit"},
        {publisher::kOtherGames[0].title, publisher::kOtherGames[1].title},
        {"How to play", "-", "About"},
    }};
    for (std::size_t k = 0; k < items.size(); ++k) {
        QStringList captions;
        for (const QAction* item : bar[static_cast<qsizetype>(k)]->menu()->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, items[k]);
    }

    // Both the menu titles and all their items are checked.
    QList<QAction*> all = bar;
    for (const QAction* action : bar)
        all += action->menu()->actions();
    for (const QAction* action : all) {
        // No action may have a keyboard shortcut, nor an ampersand in its text that would give it
        // an access key.
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
        QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
    }
}

// Opening Game or Help hides a visible congratulation, while opening Other games leaves it
// showing.
void Form1StartTest::openingGameOrHelpHidesTheCongratulation_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Game") << "mnuGame" << true;
    QTest::newRow("Help") << "mnuHelp" << true;
    QTest::newRow("Other games") << "mnuOtherGames" << false;
}

void Form1StartTest::openingGameOrHelpHidesTheCongratulation()
{
    QFETCH(QString, menuName);
    QFETCH(bool, hides);

    ShownWindows shown;
    Form1& form = shown.form;
    form.setCongratulationsVisible(true);
    auto* menu = form.findChild<QMenu*>(menuName);
    QVERIFY(menu != nullptr);
    // The menu is closed straight after it pops up, so the hiding must already have happened by
    // the time it closes.
    menu->popup(form.mapToGlobal(QPoint(10, 10)));
    menu->close();
    QCOMPARE(form.scene().lblCongratulations->isHidden(), hides);
}

// Each row gives a client-area size, the exact scene origin centring a 784 x 510 scene in it, and
// the whole pixel the scene is placed at.
void Form1StartTest::sceneOriginCentresInTheClientArea_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPoint>("placed");
    // The designed client area is a column and a row smaller than the scene.
    QTest::newRow("designed size") << QSizeF(782, 509) << QPointF(-1, -0.5) << QPoint(-1, -1);
    // For example, a 1000 x 700 client area gives (1000 - 784) / 2 = 108 and (700 - 510) / 2 = 95;
    // a 601 x 300 one gives -91.5 and -105, and -91.5 is placed at -92.
    QTest::newRow("scene's size") << QSizeF(784, 510) << QPointF(0, 0) << QPoint(0, 0);
    QTest::newRow("one pixel larger") << QSizeF(785, 511) << QPointF(0.5, 0.5) << QPoint(0, 0);
    QTest::newRow("larger") << QSizeF(1000, 700) << QPointF(108, 95) << QPoint(108, 95);
    // The rows show halves always rounding down: 0.5 to 0, -0.5 to -1 and -91.5 to -92.
    QTest::newRow("smaller") << QSizeF(601, 300) << QPointF(-91.5, -105) << QPoint(-92, -105);
}

void Form1StartTest::sceneOriginCentresInTheClientArea()
{
    QFETCH(QSizeF, client);
    QFETCH(QPointF, origin);
    QFETCH(QPoint, placed);

    // The sizes are made floats to match what centredSceneOrigin takes.
    const auto width = static_cast<float>(client.width());
    const auto height = static_cast<float>(client.height());
    const SceneOrigin o = centredSceneOrigin(width, height, 784.0f, 510.0f);
    QCOMPARE(o.left, static_cast<float>(origin.x()));
    QCOMPARE(o.top, static_cast<float>(origin.y()));
    QCOMPARE(QPoint(placedPixel(o.left), placedPixel(o.top)), placed);

    // A window 2 d pixels larger moves the scene by d, also from a half pixel.
    for (const int d : {1, 2, 15}) {
        // For example, at 601 x 300 with d = 1 the origin moves from -91.5 to -90.5, placed at
        // -91, one more than -92.
        const SceneOrigin larger = centredSceneOrigin(width + 2.0f * d, height + 2.0f * d, 784.0f, 510.0f);
        QCOMPARE(QPoint(placedPixel(larger.left), placedPixel(larger.top)), placed + QPoint(d, d));
    }
}

void Form1StartTest::resizingKeepsTheSceneCentred()
{
    ShownWindows shown;
    Form1& form = shown.form;
    const QWidget* client = form.centralWidget();
    const QWidget* scene = form.scene().PicBack;

    // At the designed size the scene covers the whole client area and loses at most one pixel on
    // each side: one column on the left and right, one row at the top.
    QCOMPARE(client->size(), QSize(782, 509));
    QCOMPARE(scene->geometry(), QRect(-1, -1, 784, 510));

    // This assumes a change in the window's size reaches the client area one to one.
    form.resize(form.size() + QSize(2, 1)); // the client area the size of the scene
    QCOMPARE(client->size(), QSize(784, 510));
    QCOMPARE(scene->pos(), QPoint(0, 0));

    const int d = 40;
    // With d = 40 the client area grows to 864 x 590, which puts the scene at (864 - 784) / 2 = 40
    // and (590 - 510) / 2 = 40.
    form.resize(form.size() + QSize(2 * d, 2 * d));
    QCOMPARE(scene->pos(), QPoint(d, d));
    // Shrinking by 160 leaves 704 x 430, placing the scene at -40, -40.
    form.resize(form.size() - QSize(4 * d, 4 * d));
    QCOMPARE(scene->pos(), QPoint(-d, -d));
    // Only the position follows the client area; the scene's size never changes.
    QCOMPARE(scene->size(), QSize(784, 510));
}

// The client area can change without the window: here the menu bar grows, as it may when the
// desktop's fonts arrive after the window got its size.
void Form1StartTest::aTallerMenuBarKeepsTheSceneCentred()
{
    ShownWindows shown;
    Form1& form = shown.form;
    const QSize window = form.size();
    QFont font = form.menuBar()->font();
    font.setPointSize(font.pointSize() * 2);
    form.menuBar()->setFont(font);
    // QTRY_VERIFY waits for the layout to react to the larger font, which pushes the client area
    // down and shrinks it.
    QTRY_VERIFY(form.centralWidget()->height() < 509);

    QCOMPARE(form.size(), window);
    const int height = form.centralWidget()->height();
    // The width is unchanged, so the left edge stays at -1, and the top follows the halving rule;
    // for example, a height of 489 gives floor(-10.5) = -11.
    QCOMPARE(form.scene().PicBack->pos(), QPoint(-1, static_cast<int>(std::floor((height - 510) / 2.0))));
}

void Form1StartTest::exitEndsTheProgram_data()
{
    // The Exit command and a close request are both checked, and they must end the program the
    // same way.
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Exit command") << true;
    QTest::newRow("close request") << false;
}

void Form1StartTest::exitEndsTheProgram()
{
    QFETCH(bool, byMenu);

    ShownWindows shown;
    Form1& form = shown.form;
    form.menu().mnuGamePlayGame->trigger(); // a level's boards pending on Timer4
    // All three timers are made active, so the test can see that closing stops every one of them.
    form.setTimerEnabled(GameTimer::Timer2, true);
    form.setTimerEnabled(GameTimer::Timer3, true);
    QSignalSpy closing(&form, &Form1::closing);
    bool visibleWhenClosing = false;
    // The window is still visible when closing is emitted, so the signal comes before the window
    // hides.
    connect(&form, &Form1::closing, this, [&] { visibleWhenClosing = form.isVisible(); });

    if (byMenu)
        form.menu().mnuGameExit->trigger();
    else
        QVERIFY(form.close());

    // Closing is signalled exactly once, every timer ends up stopped and the board no longer
    // exists.
    QCOMPARE(closing.count(), 1);
    QVERIFY(visibleWhenClosing);
    QVERIFY(!form.isVisible());
    for (GameTimer t : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4})
        QVERIFY(!form.timer(t).isActive());
    QVERIFY(!form.game().board().exists());
}

void Form1StartTest::exitEndsTheEventLoopWithAnotherWindowOpen()
{
    ShownWindows shown;
    QWidget stray; // a window nobody closed when the main window closes
    stray.show();
    // The zero-delay shot runs only once exec has started the event loop, so Exit is triggered
    // from within it.
    QTimer::singleShot(0, &shown.form, [&] { shown.form.menu().mnuGameExit->trigger(); });
    // If the loop never ends, this ends it with 1 after ten seconds, which fails the comparison
    // below instead of hanging the run.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // a guard, not a wait
    // exec returns 0 only if Exit ended the loop, even though the stray window is still open.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!shown.form.isVisible());
}

void Form1StartTest::menuCommandsForOtherWindowsAreSignalled()
{
    ShownWindows shown;
    Form1& form = shown.form;
    // The help and about requests are counted once each, and the other-games signal carries the
    // index of the item triggered.
    QSignalSpy howToPlay(&form, &Form1::howToPlayRequested);
    QSignalSpy about(&form, &Form1::aboutRequested);
    QSignalSpy otherGame(&form, &Form1::otherGameRequested);
    form.menu().mnuHelpTutorial->trigger();
    form.menu().mnuHelpAbout->trigger();
    // Items 1 and 0 are triggered in that order, so the recorded arguments prove the index is
    // passed and not fixed.
    form.menu().otherGames[1]->trigger();
    form.menu().otherGames[0]->trigger();
    QCOMPARE(howToPlay.count(), 1);
    QCOMPARE(about.count(), 1);
    QCOMPARE(otherGame.count(), 2);
    QCOMPARE(otherGame.at(0).at(0).toInt(), 1);
    QCOMPARE(otherGame.at(1).at(0).toInt(), 0);
}

void Form1StartTest::clicksOnTheSceneAtStartChangeNothing()
{
    ShownWindows shown;
    Form1& form = shown.form;
    const QStringList before = observableState(form);
    const QWidget* scene = form.scene().PicBack;
    // Clicks fall on a 24-pixel grid starting at (8, 8), covering the panels, the labels and where
    // the boards would be.
    for (int x = 8; x < scene->width(); x += 24) {
        for (int y = 8; y < scene->height(); y += 24) {
            const QPoint inWindow = scene->mapTo(&form, QPoint(x, y));
            // The scene reaches a pixel past the client area at the designed size, so points
            // outside the client area are skipped.
            if (form.centralWidget()->geometry().contains(inWindow))
                clickAt(form, inWindow);
        }
    }
    QCOMPARE(observableState(form), before);
    // Cell 0 of the player's board exists before any game starts, and the clicks must not have
    // shown it.
    QVERIFY(sceneControl(form, "ms(0)")->isHidden());
}

// Its client area is centred: the frame's size is not known before the window is first shown.
void Form1StartTest::theGameOpensCentredOnTheScreen()
{
    // Unlike the other slots, this one goes through the program's own start-up path with default
    // options.
    const std::unique_ptr<GameWindows> windows = showMainWindow(StartOptions{});
    QVERIFY(isCentredOnScreen(&windows->mainWindow()));
}

// QTEST_MAIN supplies main, which creates the application object and runs the private slots in
// declaration order, each data function before its test.
QTEST_MAIN(Form1StartTest)
#include "Form1StartTest.moc"
