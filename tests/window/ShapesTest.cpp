// Shapes on the balls for players who cannot tell the colours apart: the S key switches both boards
// between the plain and the shaped pieces, and a screen reader hears which; --shapes starts with
// them. A player who never asks sees nothing of it.
#include "BoardCells.h"
#include "CellWidget.h"
#include "CommandLine.h"
#include "Game.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "ShownWindows.h"
#include "StepChoices.h"
#include "WindowActions.h"

#include <QAccessible>
#include <QAction>
#include <QImage>

#include <memory>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// What a screen reader finds shown of the window's notifications, by name. (The toolkit tells it
// of each as it comes into sight only over a real accessibility bus, which the bus test has.)
QStringList shownNotifications(const Form1& form)
{
    QStringList names;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
        if (told != nullptr && told->role() == QAccessible::Notification && widget->isVisible() &&
            !told->state().invisible)
            names << told->text(QAccessible::Name);
    }
    return names;
}

bool says(const Form1& form, const char* words)
{
    return shownNotifications(form).contains(QLatin1String(words));
}

// A shown window that has the keyboard, as a player's has.
struct ActiveForm : ShownWindows {
    ActiveForm()
    {
        form.activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form);
    }
};

void press(Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

QImage imageOf(const QPixmap* picture)
{
    return picture->toImage().convertToFormat(QImage::Format_RGB32);
}

QImage expected(const char* set, int value)
{
    return loadPicture(QStringLiteral("%1_%2").arg(QLatin1String(set)).arg(value))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct Look {
    const char* plain;
    const char* highlighted;
};
constexpr Look kPlainLook{"piece_base", "piece_captured"};
constexpr Look kShapedLook{"piece_shape_base", "piece_shape_captured"};

// The cells of both boards that show no picture of their piece in `look`: the player's cells its
// plain or its highlighted picture, the goal's its plain one. Empty when all do.
QStringList cellsOutOfLook(const Form1& form, const Look& look)
{
    QStringList wrong;
    for (int c = 0; c < form.cells().cellCount(); ++c) {
        const CellWidget* player = form.cells().playerCell(c);
        const QImage shown = imageOf(player->picture());
        if (shown != expected(look.plain, player->value()) &&
            shown != expected(look.highlighted, player->value()))
            wrong << player->objectName();
        const CellWidget* goal = form.cells().goalCell(c);
        if (imageOf(goal->picture()) != expected(look.plain, goal->value()))
            wrong << goal->objectName();
    }
    return wrong;
}

// The player's cells that show the highlighted picture of their piece in `look`.
QList<int> highlightedCells(const Form1& form, const Look& look)
{
    QList<int> found;
    for (int c = 0; c < form.cells().cellCount(); ++c) {
        const CellWidget* player = form.cells().playerCell(c);
        if (imageOf(player->picture()) == expected(look.highlighted, player->value()))
            found << c;
    }
    return found;
}

QStringList spokenNames(const Form1& form)
{
    QStringList names;
    for (int c = 0; c < form.cells().cellCount(); ++c)
        names << form.cells().playerCell(c)->spokenName() << form.cells().goalCell(c)->spokenName();
    return names;
}

} // namespace

class ShapesTest : public QObject {
    Q_OBJECT

private slots:
    void theSKeySwitchesBothBoardsAndSaysSo_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("3 x 3") << 1;
        QTest::newRow("6 x 6, every value") << 61;
    }

    void theSKeySwitchesBothBoardsAndSaysSo()
    {
        QFETCH(int, level);
        ActiveForm shown;
        Form1& form = shown.form;
        form.game().startAtLevel(level);
        form.game().Timer4Tick();
        const QList<int> selected{form.cells().selectedCell()};
        const QStringList namesBefore = spokenNames(form);
        QVERIFY(!says(form, "Shapes on") && !says(form, "Shapes off"));
        QCOMPARE(cellsOutOfLook(form, kPlainLook), QStringList());
        QCOMPARE(highlightedCells(form, kPlainLook), selected);

        press(form, Qt::Key_S);
        QVERIFY(form.shapesShown());
        QCOMPARE(cellsOutOfLook(form, kShapedLook), QStringList());
        QCOMPARE(highlightedCells(form, kShapedLook), selected);
        QVERIFY(says(form, "Shapes on"));
        // What a screen reader reads of the cells stays as it was.
        QCOMPARE(spokenNames(form), namesBefore);

        press(form, Qt::Key_S);
        QVERIFY(!form.shapesShown());
        QCOMPARE(cellsOutOfLook(form, kPlainLook), QStringList());
        QCOMPARE(highlightedCells(form, kPlainLook), selected);
        // The plain look is the balls' own pictures again, as before the first switch.
        const CellWidget* lit = form.cells().playerCell(selected.first());
        QCOMPARE(lit->picture(), &form.cells().pieces(BoardCells::Look::Balls).picCaptured.at(lit->value()));
        QVERIFY(says(form, "Shapes off"));
        QVERIFY(!says(form, "Shapes on"));
    }

    // The shapes stay through play: steps, the repaints of the scramble and the next level's boards.
    void theShapesLastThroughPlay()
    {
        ActiveForm shown;
        Form1& form = shown.form;
        press(form, Qt::Key_S); // before any board
        form.menu().mnuGamePlayGame->trigger();
        form.game().Timer4Tick();
        QCOMPARE(cellsOutOfLook(form, kShapedLook), QStringList());
        const std::optional<Step> step = test::stepThatSolves(form.game());
        QVERIFY(step.has_value());
        clickPlayerCell(form, step->from);
        QCOMPARE(cellsOutOfLook(form, kShapedLook), QStringList());
        clickPlayerCell(form, step->to);
        QVERIFY(form.game().bLevelUp());
        form.game().Timer3Tick();
        form.game().Timer2Tick();
        form.game().Timer4Tick();
        QCOMPARE(form.game().iLevel(), 2);
        QCOMPARE(cellsOutOfLook(form, kShapedLook), QStringList());
        QCOMPARE(highlightedCells(form, kShapedLook), QList<int>{form.cells().selectedCell()});
    }

    // Held down, the key switches once; with a modifier, it is not this command.
    void onlyAPlainSSwitches()
    {
        ActiveForm shown;
        Form1& form = shown.form;
        for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier})
            press(form, Qt::Key_S, modifier);
        QVERIFY(!form.shapesShown());
        QTest::keyEvent(QTest::Press, form.windowHandle(), Qt::Key_S);
        QTest::simulateEvent(form.windowHandle(), true, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), true);
        QTest::keyEvent(QTest::Release, form.windowHandle(), Qt::Key_S);
        QVERIFY(form.shapesShown());
    }

    // Nothing of the switch shows without boards: the scene is the same to the pixel.
    void aMousePlayerSeesNothingOfTheNotice()
    {
        ActiveForm shown;
        Form1& form = shown.form;
        const QImage before = form.scene().PicBack->grab().toImage();
        press(form, Qt::Key_S);
        QVERIFY(form.shapesShown());
        QCOMPARE(form.scene().PicBack->grab().toImage(), before);
        QCOMPARE(form.scene().PicBack->childAt(0, 0), nullptr);
    }

    void theCommandLineStartsWithShapes()
    {
        const CommandLine commandLine =
            readCommandLine({QStringLiteral("glintrow"), QStringLiteral("--shapes")});
        QVERIFY(!commandLine.exitStatus);
        const std::unique_ptr<GameWindows> windows = showMainWindow(commandLine.options);
        Form1& form = windows->mainWindow();
        QVERIFY(form.isVisible());
        QVERIFY(form.shapesShown());
        form.menu().mnuGamePlayGame->trigger();
        form.game().Timer4Tick();
        QCOMPARE(cellsOutOfLook(form, kShapedLook), QStringList());
        QVERIFY(!says(form, "Shapes on")); // the player asked for it: nothing to announce
        windows->secondaryWindows().closeAll();
    }

    void withoutTheOptionTheBallsArePlain()
    {
        const std::unique_ptr<GameWindows> windows =
            showMainWindow(readCommandLine({QStringLiteral("glintrow")}).options);
        Form1& form = windows->mainWindow();
        QVERIFY(!form.shapesShown());
        form.menu().mnuGamePlayGame->trigger();
        form.game().Timer4Tick();
        QCOMPARE(cellsOutOfLook(form, kPlainLook), QStringList());
    }
};

QTEST_MAIN(ShapesTest)
#include "ShapesTest.moc"
