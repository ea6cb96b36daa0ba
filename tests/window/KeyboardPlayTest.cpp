// The game played without a mouse, through key presses on the real main window: the cursor that
// the arrows move, Space and Return clicking the cell under it, and a mouse player who never sees
// any of it.
#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Game.h"
#include "PictureBox.h"
#include "ShownWindows.h"
#include "StepChoices.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// A shown window that has the keyboard, with the boards of `level` up.
struct KeyboardForm : ShownWindows {
    explicit KeyboardForm(int level)
    {
        form.activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form);
        form.game().startAtLevel(level);
        form.game().Timer4Tick();
    }
};

// Through the window, so the key reaches whichever widget has the focus.
void press(Form1& form, Qt::Key key)
{
    QTest::keyClick(form.windowHandle(), key);
}

const CellWidget* cursorCell(const Form1& form)
{
    return form.cells().playerCell(form.cells().cursorCell());
}

// Arrows from wherever the cursor stands to cell c, a board's width at most along each axis (a
// cursor that does not follow gives up there, for the caller's checks to fail).
void arrowTo(Form1& form, int c)
{
    const CellWidget* target = form.cells().playerCell(c);
    for (int k = 0; k < 6 && cursorCell(form)->column() != target->column(); ++k)
        press(form, cursorCell(form)->column() < target->column() ? Qt::Key_Right : Qt::Key_Left);
    for (int k = 0; k < 6 && cursorCell(form)->row() != target->row(); ++k)
        press(form, cursorCell(form)->row() < target->row() ? Qt::Key_Down : Qt::Key_Up);
}

// What the cell shows on screen is its picture and nothing more.
bool showsOnlyItsPicture(CellWidget* cell)
{
    return cell->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
           cell->picture()->toImage().convertToFormat(QImage::Format_RGB32);
}

// The cursor's frame: black at the cell's rim, white just inside, on all four sides.
bool showsFrame(CellWidget* cell)
{
    const QImage shown = cell->grab().toImage();
    for (const QPoint& rim : {QPoint(2, 32), QPoint(32, 2), QPoint(61, 32), QPoint(32, 61)}) {
        const QPoint inward = rim + (QPoint(32, 32) - rim) / 30 * 3;
        if (shown.pixelColor(rim) != QColor(Qt::black) || shown.pixelColor(inward) != QColor(Qt::white))
            return false;
    }
    return true;
}

// The cell at (column, row) of the board shown, -1 if none.
int cellAt(const Form1& form, int column, int row)
{
    for (int c = 0; c < form.cells().cellCount(); ++c) {
        const CellWidget* cell = form.cells().playerCell(c);
        if (cell->column() == column && cell->row() == row)
            return c;
    }
    return -1;
}

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardTakesTheFocusWithTheCursorOnTheSelectedPiece_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("3 x 3") << 1;
        QTest::newRow("4 x 4") << 11;
        QTest::newRow("5 x 5") << 31;
        QTest::newRow("6 x 6") << 61;
    }

    void theBoardTakesTheFocusWithTheCursorOnTheSelectedPiece()
    {
        QFETCH(int, level);
        KeyboardForm shown(level);
        Form1& form = shown.form;
        QCOMPARE(form.cells().cursorCell(), form.game().iSelect1());
        QCOMPARE(QApplication::focusWidget(), form.cells().playerCell(form.game().iSelect1()));
    }

    void theCursorComesBackWithTheNextBoards()
    {
        KeyboardForm shown(1);
        Form1& form = shown.form;
        form.menu().mnuGamePlayGame->trigger();
        QCOMPARE(form.cells().cursorCell(), -1);
        form.game().Timer4Tick();
        QCOMPARE(form.cells().cursorCell(), form.game().iSelect1());
        QCOMPARE(QApplication::focusWidget(), form.cells().playerCell(form.game().iSelect1()));
    }

    // Each row starts in the top left corner of a 4 x 4 board.
    void arrowsMoveOneCellAndStopAtTheEdges_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("left and up stay in the corner") << "LU" << 0 << 0;
        QTest::newRow("one right") << "R" << 1 << 0;
        QTest::newRow("one down") << "D" << 0 << 1;
        QTest::newRow("right to the edge and beyond") << "RRRRR" << 3 << 0;
        QTest::newRow("down to the edge and beyond") << "DDDDD" << 0 << 3;
        QTest::newRow("no wrap from the right edge") << "RRRRRD" << 3 << 1;
        QTest::newRow("back from the far corner") << "RRRDDDLU" << 2 << 2;
    }

    void arrowsMoveOneCellAndStopAtTheEdges()
    {
        QFETCH(QString, keys);
        QFETCH(int, column);
        QFETCH(int, row);
        KeyboardForm shown(11);
        Form1& form = shown.form;
        arrowTo(form, cellAt(form, 0, 0));
        const QHash<QChar, Qt::Key> arrows{
            {'L', Qt::Key_Left}, {'R', Qt::Key_Right}, {'U', Qt::Key_Up}, {'D', Qt::Key_Down}};
        for (QChar key : keys)
            press(form, arrows.value(key));
        QCOMPARE(form.cells().cursorCell(), cellAt(form, column, row));
        QCOMPARE(QApplication::focusWidget(), cursorCell(form));
    }

    void spaceAndReturnClickTheCellUnderTheCursor_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    }

    // A level scrambled by a single step, undone from the keyboard: selection, step, counter and
    // the win check all follow as they do for the mouse.
    void spaceAndReturnClickTheCellUnderTheCursor()
    {
        QFETCH(Qt::Key, key);
        KeyboardForm shown(1);
        Form1& form = shown.form;
        const Game& game = form.game();
        const std::optional<Step> solving = stepThatSolves(game);
        QVERIFY(solving);
        const auto [moved, displaced] = *solving;

        arrowTo(form, moved);
        press(form, key);
        QCOMPARE(game.iSelect1(), moved);
        arrowTo(form, displaced);
        press(form, key);

        QCOMPARE(game.iSteps(), 1);
        QCOMPARE(form.scene().Label1->text(), QStringLiteral("1"));
        QVERIFY(game.bLevelUp());
        QVERIFY(form.timer(GameTimer::Timer3).isActive());
        QCOMPARE(form.cells().playerCell(displaced)->picture(),
                 &form.cells().pieces(BoardCells::Look::Balls).picBase.at(game.iSteper()));
    }

    // Into the board or against its edge, an arrow counts as movement over the board.
    void everyArrowBringsTheHighlightBack()
    {
        KeyboardForm shown(15); // 4 x 4
        Form1& form = shown.form;
        const Game& game = form.game();
        const int selected = game.iSelect1();
        // A cell at the left edge where a click makes no step: it only repaints the board plain.
        const std::vector<int> offTheDiagonal = cellsOffTheDiagonal(game, selected);
        const auto atTheLeftEdge = std::find_if(offTheDiagonal.begin(), offTheDiagonal.end(), [&form](int c) {
            return form.cells().playerCell(c)->column() == 0;
        });
        QVERIFY(atTheLeftEdge != offTheDiagonal.end());
        const int offDiagonal = *atTheLeftEdge;
        for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right}) {
            arrowTo(form, offDiagonal);
            press(form, Qt::Key_Space);
            QVERIFY(form.cells().playerCell(selected)->picture() != highlighted(form, game.iSteper()));
            press(form, arrow);
            QCOMPARE(form.cells().playerCell(selected)->picture(), highlighted(form, game.iSteper()));
        }
        QCOMPARE(game.iSteps(), 0);
    }

    void aClickMovesTheCursor()
    {
        KeyboardForm shown(31); // 5 x 5
        Form1& form = shown.form;
        const int target =
            cellAt(form, 4, 4) == form.game().iSelect1() ? cellAt(form, 0, 0) : cellAt(form, 4, 4);
        clickPlayerCell(form, target);
        QCOMPARE(form.cells().cursorCell(), target);
        QCOMPARE(QApplication::focusWidget(), form.cells().playerCell(target));
        press(form, Qt::Key_Up);
        QCOMPARE(form.cells().cursorCell(), cellAt(form, form.cells().playerCell(target)->column(),
                                                   form.cells().playerCell(target)->row() - 1));
    }

    // Until a key is pressed on the board, every cell shows its picture and nothing else, through
    // a game played with the mouse and on into the next level.
    void theFrameAppearsOnlyAfterAKeyPress()
    {
        KeyboardForm shown(61); // 6 x 6, every colour
        Form1& form = shown.form;
        const auto everyCellPlain = [&form] {
            for (int c = 0; c < form.cells().cellCount(); ++c) {
                if (!showsOnlyItsPicture(form.cells().playerCell(c)))
                    return false;
            }
            return true;
        };
        QVERIFY(everyCellPlain());
        const std::optional<Step> step = harmlessStep(form.game());
        QVERIFY(step);
        const int to = step->to;
        clickPlayerCell(form, step->from);
        clickPlayerCell(form, to);
        QCOMPARE(form.game().iSteps(), 1);
        QCOMPARE(form.cells().cursorCell(), to);
        QVERIFY(everyCellPlain());

        press(form, to % 6 == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(showsFrame(const_cast<CellWidget*>(cursorCell(form))));
        QVERIFY(showsOnlyItsPicture(form.cells().playerCell(to)));
        // Once shown, it stays with the board the player keeps using.
        form.menu().mnuGamePlayGame->trigger();
        form.game().Timer4Tick();
        QVERIFY(showsFrame(const_cast<CellWidget*>(cursorCell(form))));
    }

    // Over every ball colour, the frame's two rings keep their colours.
    void theFrameShowsOnEveryBall()
    {
        KeyboardForm shown(61);
        Form1& form = shown.form;
        press(form, Qt::Key_Left);
        QSet<int> seen;
        for (int c = 0; seen.size() < 6 && c < form.cells().cellCount(); ++c) {
            arrowTo(form, c);
            QVERIFY2(showsFrame(const_cast<CellWidget*>(cursorCell(form))), qPrintable(QString::number(c)));
            seen.insert(form.game().board().playValue(c));
        }
        QCOMPARE(seen.size(), 6);
    }

    // With a screen reader, the toolkit holds each key until the reader has seen it, then posts a
    // copy to the widget that had the focus. A copy of the Alt tap that comes after the real one
    // must not close the menu bar the real one opened; the next real tap still closes it.
    void aLateCopyOfAltLeavesTheMenuBarOpen()
    {
        KeyboardForm shown(1);
        Form1& form = shown.form;
        QMenuBar* bar = form.menuBar();
        QWidget* cell = QApplication::focusWidget();
        QVERIFY(cell == cursorCell(form));
        QTest::keyClick(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(bar->hasFocus());

        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(cell, new QKeyEvent(type, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::processEvents();
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), form.menu().mnuGame->menuAction());

        QTest::keyClick(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!bar->hasFocus());
        QVERIFY(cell->hasFocus());
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
