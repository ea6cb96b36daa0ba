// What a screen reader hears: every cell by its board, place, ball and selection; the panels by
// their numbers; every window by its name. Nothing of it shows on screen.
#include "WindowTestSupport.h"

#include "Form2.h"
#include "Form3.h"
#include "GameWindows.h"
#include "PromoWindow.h"

#include <QAccessible>
#include <QAction>

using namespace glintrow;
using namespace glintrow::test;

namespace {

QString spoken(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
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

    void theSelectedPieceIsSaidSelectedUntilTheRepaint()
    {
        ShownForm shown;
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        const int selected = game.iSelect1();
        const int side = game.board().side();
        const QString place = QStringLiteral("Your board, column %1, row %2: %3 ball")
                                  .arg(selected / side + 1)
                                  .arg(selected % side + 1)
                                  .arg(kBalls[game.iSteper()]);
        QCOMPARE(spoken(shown.form.cells().playerCell(selected)), place + QStringLiteral(", selected"));

        // A click on a cell the piece cannot reach repaints the boards, highlight and all.
        const std::vector<int> reachable = game.BuildStepList(selected);
        int unreachable = 0;
        while (unreachable == selected || game.board().playValue(unreachable) == game.iSteper() ||
               std::find(reachable.begin(), reachable.end(), unreachable) != reachable.end())
            ++unreachable;
        clickAt(shown.form, centreInWindow(shown.form.cells().playerCell(unreachable)));
        QCOMPARE(spoken(shown.form.cells().playerCell(selected)), place);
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
        windows.secondaryWindows().showHowToPlay();
        QCOMPARE(spoken(windows.secondaryWindows().howToPlayWindow()), QStringLiteral("How to play"));
        windows.secondaryWindows().showAbout();
        QCOMPARE(spoken(windows.secondaryWindows().aboutWindow()), QStringLiteral("About Glintrow"));
        for (int k = 0; k < 2; ++k) {
            windows.secondaryWindows().showOtherGame(k);
            QVERIFY(!spoken(windows.secondaryWindows().promoWindow(k)).isEmpty());
        }
        windows.secondaryWindows().closeAll();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
