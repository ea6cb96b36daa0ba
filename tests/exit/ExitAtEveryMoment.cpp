// Brings the game to one moment of its level flow, ends it by a close request or by "Exit", and
// checks that the program ends cleanly: status 0, no window left, no timer left running.
// Usage: glintrow-exit-at MOMENT WAY   (MOMENT: idle banner playing solved congratulation; WAY: close exit)
#include "BoardValues.h"
#include "ClockMixedRandom.h"
#include "FrozenClock.h"
#include "Game.h"
#include "GameWindows.h"
#include "WayBack.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

using glintrow::Form1;
using glintrow::GameTimer;
using glintrow::test::fire;
using glintrow::test::frozenClock;
using glintrow::test::Map;
using glintrow::test::mapValues;

// Plays a way back to the goal, click by click as a player would. False if none was found, so the
// moment is not reached and the run says so rather than exiting from the wrong moment.
bool solve(Form1& form)
{
    glintrow::Game& game = form.game();
    const glintrow::BoardModel& board = game.board();
    const auto way = glintrow::test::wayBack(mapValues(board, Map::Play), board.side(), game.iSteper());
    if (!way)
        return false;
    for (const glintrow::test::Step& step : *way) {
        if (!game.bObjSelected() || game.iSelect1() != step.from)
            game.playerCellClicked(step.from);
        game.playerCellClicked(step.to);
    }
    return mapValues(board, Map::Play) == mapValues(board, Map::Goal);
}

// Each moment builds on the one before it: level 1 is a 3 x 3 board.
bool reach(Form1& form, const char* moment)
{
    const std::array<const char*, 5> moments{"idle", "banner", "playing", "solved", "congratulation"};
    for (const char* step : moments) {
        bool reached = true; // a timer that does not run, or a board without a way back, is not
        if (std::strcmp(step, "banner") == 0)
            form.menu().mnuGamePlayGame->trigger();
        else if (std::strcmp(step, "playing") == 0)
            reached = fire(form, GameTimer::Timer4);
        else if (std::strcmp(step, "solved") == 0)
            reached = solve(form);
        else if (std::strcmp(step, "congratulation") == 0)
            reached = fire(form, GameTimer::Timer3);
        if (!reached)
            return false;
        if (std::strcmp(step, moment) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const char* moment = argv[1];
    const bool byClose = std::strcmp(argv[2], "close") == 0;

    glintrow::ClockMixedRandom random(1, &frozenClock);
    glintrow::GameWindows windows(&random);
    Form1& form = windows.mainWindow();
    form.show();
    windows.secondaryWindows().showHowToPlay();
    windows.secondaryWindows().showAbout();
    if (!reach(form, moment)) {
        std::printf("moment %s unknown or not reached\n", moment);
        return 2;
    }

    QTimer::singleShot(0, &form, [&] {
        if (byClose)
            form.windowHandle()->close();
        else
            form.menu().mnuGameExit->trigger();
    });
    const int status = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The window owns every timer of the game: one still running now would tick into a closed window.
    int failures = 0;
    for (const GameTimer which : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4}) {
        if (form.timer(which).isActive()) {
            std::printf("%s still runs after the exit\n", qPrintable(form.timer(which).objectName()));
            ++failures;
        }
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            std::printf("window still shown after the exit: %s\n", qPrintable(widget->windowTitle()));
            ++failures;
        }
    }
    std::printf("exit at %s by %s: status %d, %s\n", moment, argv[2], status,
                failures == 0 ? "clean" : "NOT clean");
    return failures == 0 ? status : 1;
}
