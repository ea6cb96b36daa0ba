// The game played through the real main window: boards on every size, steps, hover, the level
// flow with its real timers, and New Game at the awkward moments.
#include "BoardCells.h"
#include "BoardGeometry.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Game.h"
#include "GameAccess.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "ShownWindows.h"
#include "StepChoices.h"
#include "WindowActions.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// Builds the boards of `level` as Timer4's tick does.
void playLevel(Form1& form, int level)
{
    form.game().startAtLevel(level);
    form.game().Timer4Tick();
}

// The first cell whose picture does not follow the maps, the selected piece highlighted or not.
QString pictureMismatch(const Form1& form, bool selectionHighlighted)
{
    const BoardModel& board = form.game().board();
    for (int c = 0; c < board.cellCount(); ++c) {
        const int value = board.playValue(c);
        const bool selected =
            selectionHighlighted && form.game().bObjSelected() && c == form.game().iSelect1();
        const QPixmap* expected = selected ? highlighted(form, value) : plain(form, value);
        if (form.cells().playerCell(c)->picture() != expected)
            return QStringLiteral("ms(%1)").arg(c);
        if (form.cells().goalCell(c)->picture() != plain(form, board.goalValue(c)))
            return QStringLiteral("ms2(%1)").arg(c);
    }
    return {};
}

int highlightedCellCount(const Form1& form)
{
    int count = 0;
    for (const CellWidget* cell : cellsOnScene(form)) {
        for (int v = 0; v < 6; ++v)
            count += cell->picture() == highlighted(form, v) ? 1 : 0;
    }
    return count;
}

int visibleCellCount(const Form1& form)
{
    int count = 0;
    for (const CellWidget* cell : cellsOnScene(form))
        count += cell->isHidden() ? 0 : 1;
    return count;
}

// The pointer moves within the cell; a move to where it already is would be no movement.
void hoverOver(Form1& form, const QWidget* cell)
{
    for (QPoint inCell : {QPoint(8, 8), QPoint(40, 40)})
        moveTo(form, cell->mapTo(&form, inCell));
}

} // namespace

class Form1PlayTest : public QObject {
    Q_OBJECT

private slots:
    void boardsOfEverySizeStandInPlace_data();
    void boardsOfEverySizeStandInPlace();
    void aStepByTwoClicksMovesThePiece();
    void aClickOffTheDiagonalOnlyRepaints();
    void clicksOnTheGoalBoardDoNothing();
    void solvingALargerLevelMovesOnWithItsPauses();
    void solvingA3x3LevelWaitsForTimer3();
    void level100IsFollowedByLevel1();
    void newGameWhileTheCongratulationShowsStartsAtLevel1();
    void newGameRightAfterSolvingA3x3LevelStartsAtLevel1();
    void aPressBeforeTheBoardsWereTakenAwayClicksNothingLater();
};

void Form1PlayTest::boardsOfEverySizeStandInPlace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("playerLeft");
    QTest::addColumn<int>("top");
    QTest::newRow("3 x 3") << 1 << 3 << 195 << 224;
    QTest::newRow("4 x 4") << 11 << 4 << 131 << 192;
    QTest::newRow("5 x 5") << 31 << 5 << 67 << 160;
    QTest::newRow("6 x 6") << 61 << 6 << 3 << 123;
    QTest::newRow("6 x 6, after a 3 x 3 level") << 100 << 6 << 3 << 123;
}

void Form1PlayTest::boardsOfEverySizeStandInPlace()
{
    QFETCH(int, level);
    QFETCH(int, side);
    QFETCH(int, playerLeft);
    QFETCH(int, top);

    ShownWindows shown;
    Form1& form = shown.form;
    if (level == 100) { // a board of another size stood here before
        playLevel(form, 1);
        form.menu().mnuGamePlayGame->trigger();
    }
    playLevel(form, level);
    const int cells = side * side;

    QCOMPARE(form.cells().cellCount(), cells);
    QCOMPARE(cellsOnScene(form).size(), 2 * cells);
    QCOMPARE(visibleCellCount(form), 2 * cells);
    for (int c = 0; c < cells; ++c) {
        const QPoint offset(kCellSize * (c / side), kCellSize * (c % side));
        QCOMPARE(form.cells().playerCell(c)->objectName(), QStringLiteral("ms(%1)").arg(c));
        QCOMPARE(form.cells().playerCell(c)->geometry(),
                 QRect(QPoint(playerLeft, top) + offset, QSize(64, 64)));
        QCOMPARE(form.cells().goalCell(c)->geometry(), QRect(QPoint(397, top) + offset, QSize(64, 64)));
    }
    const PictureBox* separator = form.scene().PicSeparator;
    QVERIFY(separator->isVisible());
    QCOMPARE(separator->geometry(), QRect(387, top, 10, 64 * side + 1));
    QCOMPARE(separator->picture().toImage(), loadPicture(QStringLiteral("rod_%1").arg(side)).toImage());

    const QString mismatch = pictureMismatch(form, true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(highlightedCellCount(form), 1);
    const BoardModel& board = form.game().board();
    int firstMoving = 0;
    while (board.playValue(firstMoving) != form.game().iSteper())
        ++firstMoving;
    QCOMPARE(form.cells().playerCell(firstMoving)->picture(), highlighted(form, form.game().iSteper()));

    QCOMPARE(form.scene().Label1->text(), QStringLiteral("0"));
    QCOMPARE(form.scene().Label2->text(), QString::number(level));
    QVERIFY(!form.timer(GameTimer::Timer4).isActive());
    // The banner is still up, but the boards and the separator cover every pixel of it.
    const QRect banner = form.scene().Label3->geometry();
    QVERIFY(form.scene().Label3->isVisible());
    for (int x = banner.left(); x <= banner.right(); ++x) {
        for (int y = banner.top(); y <= banner.bottom(); ++y)
            QVERIFY(form.scene().PicBack->childAt(x, y) != form.scene().Label3);
    }
}

void Form1PlayTest::aStepByTwoClicksMovesThePiece()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 6); // 3 x 3, ten random steps
    const Game& game = form.game();
    const std::optional<Step> step = harmlessStep(form.game());
    QVERIFY(step);
    const auto [from, to] = *step;
    const int displacedValue = game.board().playValue(to);

    clickPlayerCell(form, from);
    QCOMPARE(game.iSelect1(), from);
    clickPlayerCell(form, to);

    QCOMPARE(game.board().playValue(to), game.iSteper());
    QCOMPARE(game.board().playValue(from), displacedValue);
    QCOMPARE(form.scene().Label1->text(), QStringLiteral("1"));
    QVERIFY(game.bObjSelected());
    QCOMPARE(game.iSelect1(), to);
    // The moved piece shows plain until the pointer next moves over the player's board.
    QCOMPARE(highlightedCellCount(form), 0);
    QVERIFY2(pictureMismatch(form, false).isEmpty(), qPrintable(pictureMismatch(form, false)));
    hoverOver(form, form.cells().playerCell(0));
    QCOMPARE(highlightedCellCount(form), 1);
    QCOMPARE(form.cells().playerCell(to)->picture(), highlighted(form, game.iSteper()));

    // Moving over the goal board restores nothing.
    const std::optional<Step> next = harmlessStep(form.game());
    QVERIFY(next);
    clickPlayerCell(form, next->from);
    clickPlayerCell(form, next->to);
    QCOMPARE(form.scene().Label1->text(), QStringLiteral("2"));
    hoverOver(form, form.cells().goalCell(0));
    QCOMPARE(highlightedCellCount(form), 0);
}

void Form1PlayTest::aClickOffTheDiagonalOnlyRepaints()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 15); // 4 x 4
    const Game& game = form.game();
    const int selected = game.iSelect1();
    const std::vector<int> offTheDiagonal = cellsOffTheDiagonal(game, selected);
    QVERIFY(!offTheDiagonal.empty());
    const int offDiagonal = offTheDiagonal.front();
    const BoardModel before = game.board();

    clickPlayerCell(form, offDiagonal);

    for (int c = 0; c < before.cellCount(); ++c)
        QCOMPARE(game.board().playValue(c), before.playValue(c));
    QCOMPARE(form.scene().Label1->text(), QStringLiteral("0"));
    QVERIFY(game.bObjSelected());
    QCOMPARE(game.iSelect1(), selected);
    QCOMPARE(highlightedCellCount(form), 0); // the repaint took the highlight off
    hoverOver(form, form.cells().playerCell(offDiagonal));
    QCOMPARE(form.cells().playerCell(selected)->picture(), highlighted(form, game.iSteper()));
}

void Form1PlayTest::clicksOnTheGoalBoardDoNothing()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 31); // 5 x 5
    const BoardModel before = form.game().board();
    for (int c = 0; c < before.cellCount(); ++c)
        clickAt(form, centreInWindow(form.cells().goalCell(c)));
    for (int c = 0; c < before.cellCount(); ++c)
        QCOMPARE(form.game().board().playValue(c), before.playValue(c));
    QCOMPARE(highlightedCellCount(form), 1); // not even a repaint
    QCOMPARE(form.scene().Label1->text(), QStringLiteral("0"));
}

// The pauses are the window's timers, each fired here as its interval would: the 500 ms one brings
// the next level's banner, the 800 ms one its boards. The engine's tests cover every board size.
void Form1PlayTest::solvingALargerLevelMovesOnWithItsPauses()
{
    const int level = 11; // 4 x 4, one random step
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, level);
    QVERIFY(clickStepThatSolves(form));

    // Within the solving click: boards gone, congratulation up, and nothing more until Timer2.
    QCOMPARE(visibleCellCount(form), 0);
    QCOMPARE(cellsOnScene(form).size(), 2);
    QVERIFY(form.scene().PicSeparator->isHidden());
    QVERIFY(form.scene().lblCongratulations->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(form.game().iLevel(), level);
    QCOMPARE(form.timer(GameTimer::Timer2).interval(), 500);

    QVERIFY(fire(form, GameTimer::Timer2));
    QCOMPARE(form.scene().Label3->text(), QStringLiteral("Level %1...").arg(level + 1));
    QVERIFY(form.scene().Label3->isVisible());
    QVERIFY(form.scene().lblCongratulations->isHidden());
    QCOMPARE(form.scene().Label2->text(), QString::number(level + 1));
    QVERIFY(!form.timer(GameTimer::Timer2).isActive());
    QCoreApplication::processEvents();
    QCOMPARE(visibleCellCount(form), 0);
    QCOMPARE(form.timer(GameTimer::Timer4).interval(), 800);

    QVERIFY(fire(form, GameTimer::Timer4));
    QVERIFY(form.game().board().exists());
    QCOMPARE(form.game().iLevel(), level + 1);
    QCOMPARE(visibleCellCount(form), 2 * form.game().board().cellCount());
    QCOMPARE(highlightedCellCount(form), 1);
    QVERIFY(!form.timer(GameTimer::Timer4).isActive());
}

void Form1PlayTest::solvingA3x3LevelWaitsForTimer3()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 1);
    QVERIFY(clickStepThatSolves(form));

    QVERIFY(form.game().bLevelUp());
    QVERIFY(form.timer(GameTimer::Timer3).isActive());
    QCOMPARE(visibleCellCount(form), 18); // the solved boards stay until the tick
    QVERIFY(form.scene().lblCongratulations->isHidden());

    QVERIFY(fire(form, GameTimer::Timer3));
    QVERIFY(form.scene().lblCongratulations->isVisible());
    QCOMPARE(visibleCellCount(form), 0);
    QVERIFY(!form.timer(GameTimer::Timer3).isActive());
    QVERIFY(fire(form, GameTimer::Timer2));
    QVERIFY(fire(form, GameTimer::Timer4));
    QVERIFY(form.game().board().exists());
    QCOMPARE(form.game().iLevel(), 2);
}

void Form1PlayTest::level100IsFollowedByLevel1()
{
    ShownWindows shown;
    Form1& form = shown.form;
    form.game().startAtLevel(100);
    QCOMPARE(form.scene().Label2->text(), QStringLiteral("100"));
    QCOMPARE(form.scene().Label3->text(), QStringLiteral("Level 100..."));
    QVERIFY(fire(form, GameTimer::Timer4));
    QCOMPARE(form.game().board().cellCount(), 36);

    // A thousand random steps are far from the goal: put the goal arrangement back, and a click on a
    // piece of the moving value (its column, now) finds the level solved.
    GameAccess::LoadObjects(form.game());
    clickPlayerCell(form, form.game().iSteper() * 6);
    QVERIFY(form.scene().lblCongratulations->isVisible());
    QCOMPARE(visibleCellCount(form), 0);

    QVERIFY(fire(form, GameTimer::Timer2));
    QCOMPARE(form.scene().Label2->text(), QStringLiteral("1"));
    QCOMPARE(form.scene().Label3->text(), QStringLiteral("Level 1..."));
    QVERIFY(form.scene().lblCongratulations->isHidden());
    QVERIFY(fire(form, GameTimer::Timer4));
    QCOMPARE(form.game().board().cellCount(), 9);
    QCOMPARE(visibleCellCount(form), 18);
}

// New Game has left the finished level behind: no tick of it is pending, and Timer4's brings the
// boards of level 1.
void expectLevel1AfterThePendingTick(Form1& form)
{
    QVERIFY(!form.timer(GameTimer::Timer2).isActive());
    QVERIFY(!form.timer(GameTimer::Timer3).isActive());
    QVERIFY(form.scene().lblCongratulations->isHidden());
    QCOMPARE(form.scene().Label3->text(), QStringLiteral("Level 1..."));
    QVERIFY(fire(form, GameTimer::Timer4));
    QCOMPARE(form.game().iLevel(), 1);
    QCOMPARE(form.scene().Label2->text(), QStringLiteral("1"));
    QCOMPARE(cellsOnScene(form).size(), 18);
    QCOMPARE(visibleCellCount(form), 18);
    for (GameTimer t : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4})
        QVERIFY(!form.timer(t).isActive());
}

void Form1PlayTest::newGameWhileTheCongratulationShowsStartsAtLevel1()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 11);
    QVERIFY(clickStepThatSolves(form));
    QVERIFY(form.scene().lblCongratulations->isVisible());

    form.menu().mnuGamePlayGame->trigger();
    expectLevel1AfterThePendingTick(form);
}

void Form1PlayTest::newGameRightAfterSolvingA3x3LevelStartsAtLevel1()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 1);
    QVERIFY(clickStepThatSolves(form));
    QVERIFY(form.timer(GameTimer::Timer3).isActive());

    form.menu().mnuGamePlayGame->trigger();
    QCOMPARE(visibleCellCount(form), 0);
    expectLevel1AfterThePendingTick(form);
}

// Cell 0 outlives its boards: a press on it must not wait there for a release over the next boards.
// Qt drops a release whose pressed widget was hidden meanwhile; delivered to the cell all the same,
// as an input tool may deliver it, it is still no click.
void Form1PlayTest::aPressBeforeTheBoardsWereTakenAwayClicksNothingLater()
{
    ShownWindows shown;
    Form1& form = shown.form;
    playLevel(form, 1);
    CellWidget* cell0 = form.cells().playerCell(0);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centreInWindow(cell0));
    form.menu().mnuGamePlayGame->trigger();
    form.game().Timer4Tick();

    QSignalSpy clicks(&form.cells(), &BoardCells::playerCellClicked);
    QTest::mouseRelease(cell0, Qt::LeftButton, Qt::NoModifier, cell0->rect().center());
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(Form1PlayTest)
#include "Form1PlayTest.moc"
