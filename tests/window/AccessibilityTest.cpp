// What a screen reader hears and can do: every cell by its place, ball, goal and selection, and
// pressed like a click; what each press did and each level's start, said once; the panels by their
// numbers; the level messages; every window by its name and kind. Nothing of it shows on screen.
#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Game.h"
#include "GameAccess.h"
#include "PictureBox.h"
#include "PromoWindow.h"
#include "Publisher.h"
#include "SecondaryWindows.h"
#include "ShownWindows.h"
#include "Speech.h"
#include "StepChoices.h"
#include "WindowActions.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QSignalSpy>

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

// The phrases said since `spy` began, in order.
QStringList phrases(const QSignalSpy& spy)
{
    QStringList said;
    for (const QList<QVariant>& signal : spy)
        said.append(signal.at(0).toString());
    return said;
}

void press(Form1& form, int c)
{
    clickAt(form, centreInWindow(form.cells().playerCell(c)));
}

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

    // Each arrow reads one cell: its place, its ball and the goal's ball there, all list items,
    // which a screen reader reads by their names alone.
    void playerCellsSayTheGoalOfTheirPlace()
    {
        ShownWindows shown;
        shown.form.game().startAtLevel(61);
        shown.form.game().Timer4Tick();
        const Game& game = shown.form.game();
        for (int c = 0; c < game.board().cellCount(); ++c) {
            const QString expected =
                QStringLiteral("column %1, row %2: %3 ball, goal %4%5")
                    .arg(c / 6 + 1)
                    .arg(c % 6 + 1)
                    .arg(kBalls[game.board().playValue(c)])
                    .arg(kBalls[game.board().goalValue(c)])
                    .arg(c == game.iSelect1() ? QStringLiteral(", selected") : QString());
            QCOMPARE(spoken(shown.form.cells().playerCell(c)), expected);
            QCOMPARE(accessible(shown.form.cells().playerCell(c))->role(), QAccessible::ListItem);
            QCOMPARE(accessible(shown.form.cells().goalCell(c))->role(), QAccessible::ListItem);
        }
    }

    // One short phrase for each press, by what it did; the level's start once its board is there.
    void eachPressSaysWhatItDid()
    {
        ShownWindows shown;
        QSignalSpy said(&shown.form.speech(), &Speech::said);
        shown.form.game().startAtLevel(6); // 3 x 3, green moves
        shown.form.game().Timer4Tick();
        QCOMPARE(phrases(said), QStringList{QStringLiteral("Level 6, 3 by 3: move the green balls")});

        const Game& game = shown.form.game();
        const std::optional<Step> step = harmlessStep(game);
        QVERIFY(step);
        const auto [from, to] = *step;
        const std::vector<int> offTheDiagonal = cellsOffTheDiagonal(game, from);
        QVERIFY(!offTheDiagonal.empty());
        const int unreachable = offTheDiagonal.front();
        said.clear();
        press(shown.form, from);
        press(shown.form, unreachable);
        press(shown.form, to);
        const CellWidget* destination = shown.form.cells().playerCell(to);
        QCOMPARE(phrases(said), (QStringList{QStringLiteral("green ball selected"), QStringLiteral("no move"),
                                             QStringLiteral("moved to column %1, row %2; 1 step")
                                                 .arg(destination->column() + 1)
                                                 .arg(destination->row() + 1)}));
    }

    // The congratulation that follows says it: the press itself says nothing.
    void theSolvingPressLeavesItToTheCongratulation()
    {
        ShownWindows shown;
        shown.form.menu().mnuGamePlayGame->trigger();
        shown.form.game().Timer4Tick();
        const std::optional<Step> solving = stepThatSolves(shown.form.game());
        QVERIFY(solving);
        QSignalSpy said(&shown.form.speech(), &Speech::said);
        press(shown.form, solving->from);
        press(shown.form, solving->to);
        QVERIFY(shown.form.game().bLevelUp());
        QCOMPARE(phrases(said), QStringList{QStringLiteral("blue ball selected")});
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

    // The congratulation is a notification, which screen readers speak as it comes into sight. The
    // banner is a plain label: its level's start is said with the board.
    void theLevelMessagesAreNamed()
    {
        ShownWindows shown;
        Form1& form = shown.form;
        QCOMPARE(accessible(form.scene().lblCongratulations)->role(), QAccessible::Notification);
        QCOMPARE(spoken(form.scene().lblCongratulations), QStringLiteral("Level complete"));
        QCOMPARE(accessible(form.scene().Label3)->role(), QAccessible::StaticText);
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

    // The windows' focus rests where a screen reader finds what they have to say: How to play's
    // rules, a promotional window's link beside its named picture.
    void theFocusOfEachWindowCarriesItsMessage()
    {
        SecondaryWindows windows;
        windows.showHowToPlay();
        QVERIFY(QTest::qWaitForWindowActive(windows.howToPlayWindow()));
        QWidget* rules = windows.howToPlayWindow()->focusWidget();
        QVERIFY(rules != nullptr);
        QVERIFY(spoken(rules).contains(QStringLiteral("Each level names one colour that moves.")));
        for (int k = 0; k < 2; ++k) {
            windows.showOtherGame(k);
            PromoWindow* promo = windows.promoWindow(k);
            QVERIFY(QTest::qWaitForWindowActive(promo));
            QWidget* link = promo->focusWidget();
            QVERIFY(link != nullptr);
            QCOMPARE(accessible(link)->role(), QAccessible::Link);
            QCOMPARE(spoken(link), QString::fromUtf8(publisher::kOtherGames[k].tagline));
            QCOMPARE(spoken(promo->findChild<QWidget*>(QStringLiteral("picture"))),
                     promo->windowTitle() + QStringLiteral(", a picture of the game"));
        }
        windows.closeAll();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
