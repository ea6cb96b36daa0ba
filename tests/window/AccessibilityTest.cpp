// What a screen reader hears and can do: every cell by its board, place, ball and selection, and
// pressed like a click; the panels by their numbers; the level messages; every window by its name
// and kind. Nothing of it shows on screen.
#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Game.h"
#include "GameAccess.h"
#include "PictureBox.h"
#include "PromoWindow.h"
#include "ShownWindows.h"
#include "StepChoices.h"
#include "WindowActions.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>

using namespace glintrow;
using namespace glintrow::test;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr)
        qFatal("no accessible interface");
    return found;
}

QString spoken(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Selected in its name and in its state.
bool saidSelected(const Form1& form, int c)
{
    QAccessibleInterface* cell = accessible(form.cells().playerCell(c));
    return spoken(form.cells().playerCell(c)).endsWith(QStringLiteral(", selected")) &&
           cell->state().selected;
}

const char* const kBalls[] = {"blue", "green", "orange", "red", "yellow", "grey"};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void goalCellsNameTheirPlaceAndBall()
    {
        ShownWindows shown;
        shown.form.game().startAtLevel(61); // a 6 x 6 board, every colour
        shown.form.game().Timer4Tick();
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                const QString expected = QStringLiteral("Goal board, column %1, row %2: %3 ball")
                                             .arg(i + 1)
                                             .arg(j + 1)
                                             .arg(kBalls[i]);
                QCOMPARE(spoken(shown.form.cells().goalCell(i * 6 + j)), expected);
            }
        }
    }

    // Whether or not its picture shows the X: a repaint takes the X off, and a step carries the
    // selection to the destination without one.
    void theSelectedPieceStaysSaidSelected()
    {
        ShownWindows shown;
        shown.form.game().startAtLevel(6); // 3 x 3, ten random steps
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        const std::optional<Step> step = harmlessStep(game);
        QVERIFY(step);
        const auto [from, to] = *step;
        clickPlayerCell(shown.form, from);
        QVERIFY(saidSelected(shown.form, from));

        const std::vector<int> unreachable = cellsOffTheDiagonal(game, from);
        QVERIFY(!unreachable.empty());
        clickPlayerCell(shown.form, unreachable.front());
        QVERIFY(saidSelected(shown.form, from));

        clickPlayerCell(shown.form, to);
        QCOMPARE(game.iSteps(), 1);
        QVERIFY(saidSelected(shown.form, to));
        QVERIFY(!saidSelected(shown.form, from));
        for (int c = 0; c < game.board().cellCount(); ++c)
            QCOMPARE(accessible(shown.form.cells().playerCell(c))->state().selected, c == to);
    }

    // The press action takes the mouse's path: a level scrambled by one step, undone by actions.
    void playerCellsArePressedLikeClicks()
    {
        ShownWindows shown;
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        const std::optional<Step> solving = stepThatSolves(game);
        QVERIFY(solving);
        const auto [moved, displaced] = *solving;
        QAccessibleActionInterface* goal = accessible(shown.form.cells().goalCell(moved))->actionInterface();
        QVERIFY(goal == nullptr || !goal->actionNames().contains(QAccessibleActionInterface::pressAction()));

        for (int c : {moved, displaced}) {
            QAccessibleActionInterface* cell =
                accessible(shown.form.cells().playerCell(c))->actionInterface();
            if (cell == nullptr)
                QFAIL("a player's cell offers no actions");
            QVERIFY(cell->actionNames().contains(QAccessibleActionInterface::pressAction()));
            cell->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(spoken(shown.form.scene().Label1), QStringLiteral("Steps: 1"));
        QVERIFY(game.bLevelUp());
        QCOMPARE(shown.form.cells().cursorCell(), displaced);
    }

    // Both are notifications, which screen readers speak as they come into sight.
    void theLevelMessagesAreNamedNotifications()
    {
        ShownWindows shown;
        Form1& form = shown.form;
        QCOMPARE(accessible(form.scene().lblCongratulations)->role(), QAccessible::Notification);
        QCOMPARE(spoken(form.scene().lblCongratulations), QStringLiteral("Level complete"));
        QCOMPARE(accessible(form.scene().Label3)->role(), QAccessible::Notification);
        form.menu().mnuGamePlayGame->trigger();
        QCOMPARE(spoken(form.scene().Label3), QStringLiteral("Level 1"));
        form.game().startAtLevel(2);
        QCOMPARE(spoken(form.scene().Label3), QStringLiteral("Level 2"));
    }

    // The banner stays up beneath the boards and the congratulation picture, out of sight.
    void theCoveredBannerIsNotShowing()
    {
        ShownWindows shown;
        Form1& form = shown.form;
        const auto bannerShowing = [&form] {
            return !accessible(form.scene().Label3)->state().invisible;
        };
        form.menu().mnuGamePlayGame->trigger();
        QVERIFY(bannerShowing());
        form.game().Timer4Tick();
        QVERIFY(form.scene().Label3->isVisible());
        QVERIFY(!bannerShowing());
        GameAccess::ResetGame(form.game());
        QVERIFY(bannerShowing());
        form.scene().lblCongratulations->show();
        QVERIFY(!bannerShowing());
    }

    void panelsSayWhatTheirNumbersCount()
    {
        ShownWindows shown;
        QCOMPARE(spoken(shown.form.scene().Label1), QStringLiteral("Steps: 0"));
        QCOMPARE(spoken(shown.form.scene().Label2), QStringLiteral("Level: 1"));
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().startAtLevel(2);
        QCOMPARE(spoken(shown.form.scene().Label2), QStringLiteral("Level: 2"));
    }

    void everyWindowHasAName()
    {
        ShownWindows shown;
        GameWindows& windows = shown.windows;
        QCOMPARE(spoken(&windows.mainWindow()), QStringLiteral("Glintrow"));
        QCOMPARE(accessible(&windows.mainWindow())->role(), QAccessible::Window);
        windows.secondaryWindows().showHowToPlay();
        QWidget* howToPlay = windows.secondaryWindows().howToPlayWindow();
        QCOMPARE(spoken(howToPlay), QStringLiteral("How to play"));
        QCOMPARE(accessible(howToPlay)->role(), QAccessible::Dialog);
        windows.secondaryWindows().showAbout();
        QWidget* about = windows.secondaryWindows().aboutWindow();
        QCOMPARE(spoken(about), QStringLiteral("About Glintrow"));
        QCOMPARE(accessible(about)->role(), QAccessible::Dialog);
        for (int k = 0; k < 2; ++k) {
            windows.secondaryWindows().showOtherGame(k);
            QWidget* promo = windows.secondaryWindows().promoWindow(k);
            QCOMPARE(spoken(promo), promo->windowTitle());
            QVERIFY(!promo->windowTitle().isEmpty());
            QCOMPARE(accessible(promo)->role(), QAccessible::Window);
        }
        windows.secondaryWindows().closeAll();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
