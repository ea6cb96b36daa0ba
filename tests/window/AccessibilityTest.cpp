// What a screen reader hears and can do: every cell by its board, place, ball and selection, and
// pressed like a click; the panels by their numbers; the level messages; every window by its name
// and kind. Nothing of it shows on screen.
#include "WindowTestSupport.h"

#include "Form2.h"
#include "Form3.h"
#include "GameWindows.h"
#include "PromoWindow.h"
#include "StepChoices.h"

#include <QAccessible>
#include <QAction>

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
        ShownForm shown;
        startGameAt(shown.form.game(), 61); // a 6 x 6 board, every colour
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
        ShownForm shown;
        startGameAt(shown.form.game(), 6); // 3 x 3, ten random steps
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        const auto [from, to] = harmlessStep(game);
        QVERIFY(from >= 0);
        clickAt(shown.form, centreInWindow(shown.form.cells().playerCell(from)));
        QVERIFY(saidSelected(shown.form, from));

        const std::vector<int> reachable = game.BuildStepList(from);
        int unreachable = 0;
        while (unreachable == from || game.board().playValue(unreachable) == game.iSteper() ||
               std::find(reachable.begin(), reachable.end(), unreachable) != reachable.end())
            ++unreachable;
        clickAt(shown.form, centreInWindow(shown.form.cells().playerCell(unreachable)));
        QVERIFY(saidSelected(shown.form, from));

        clickAt(shown.form, centreInWindow(shown.form.cells().playerCell(to)));
        QCOMPARE(game.iSteps(), 1);
        QVERIFY(saidSelected(shown.form, to));
        QVERIFY(!saidSelected(shown.form, from));
        for (int c = 0; c < game.board().cellCount(); ++c)
            QCOMPARE(accessible(shown.form.cells().playerCell(c))->state().selected, c == to);
    }

    // The press action takes the mouse's path: a level scrambled by one step, undone by actions.
    void playerCellsArePressedLikeClicks()
    {
        ShownForm shown;
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        const auto [moved, displaced] = test::stepThatSolves(game);
        QVERIFY(moved >= 0 && displaced >= 0);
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
        ShownForm shown;
        Form1& form = shown.form;
        QCOMPARE(accessible(form.scene().lblCongratulations)->role(), QAccessible::Notification);
        QCOMPARE(spoken(form.scene().lblCongratulations), QStringLiteral("Level complete"));
        QCOMPARE(accessible(form.scene().Label3)->role(), QAccessible::Notification);
        form.menu().mnuGamePlayGame->trigger();
        QCOMPARE(spoken(form.scene().Label3), QStringLiteral("Level 1"));
        form.game().SetNextLevel();
        QCOMPARE(spoken(form.scene().Label3), QStringLiteral("Level 2"));
    }

    // The banner stays up beneath the boards and the congratulation picture, out of sight.
    void theCoveredBannerIsNotShowing()
    {
        ShownForm shown;
        Form1& form = shown.form;
        const auto bannerShowing = [&form] {
            return !accessible(form.scene().Label3)->state().invisible;
        };
        form.menu().mnuGamePlayGame->trigger();
        QVERIFY(bannerShowing());
        form.game().Timer4Tick();
        QVERIFY(form.scene().Label3->isVisible());
        QVERIFY(!bannerShowing());
        form.game().ResetGame();
        QVERIFY(bannerShowing());
        form.scene().lblCongratulations->show();
        QVERIFY(!bannerShowing());
    }

    void panelsSayWhatTheirNumbersCount()
    {
        ShownForm shown;
        QCOMPARE(spoken(shown.form.scene().Label1), QStringLiteral("Steps: 0"));
        QCOMPARE(spoken(shown.form.scene().Label2), QStringLiteral("Level: 1"));
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().SetNextLevel();
        QCOMPARE(spoken(shown.form.scene().Label2), QStringLiteral("Level: 2"));
    }

    void everyWindowHasAName()
    {
        ScriptedRandom random;
        GameWindows windows(&random);
        windows.mainWindow().show();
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
